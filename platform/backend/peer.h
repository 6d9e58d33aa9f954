// SPDX-License-Identifier: GPL-3.0-or-later
// What a backend makes for one control: its peer, the toolkit's side of
// it (a widget, a window, an element of the page). The layer object holds
// every setting and decides every rule; the peer only makes the toolkit's
// part from those settings, mirrors each change the layer tells it of,
// and answers what only the toolkit knows (the text the pupil has typed
// into a field, where the focus is, whether the window is on the screen).
// The toolkit reports input back through the layer's own calls (Click,
// the edit's key handler, ...). Only the layer and the backends include
// this header.
#pragma once

#include <optional>
#include <string>

class TControl;

namespace platform {

// The kinds of control a backend makes peers for.
enum class PeerKind {
  Window,
  Frame,
  Button,
  SpeedButton,
  Label,
  Edit,
  Image,
  Shape
};

class Peer {
 public:
  Peer() = default;
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  virtual ~Peer() = default;

  // Makes the toolkit's part from the control's settings, in its place
  // among its siblings' parts made so far (creation order), and shows it
  // if the control is visible. Run once, by the layer, when the rule in
  // platform/peer_rule.cpp says so; the parent's part is made already.
  virtual void Make() {}

  // The layer has changed a setting of the control; before Make a peer
  // may leave them all, since Make reads every setting.
  virtual void BoundsChanged() {}
  virtual void VisibleChanged() {}
  virtual void TextChanged() {}
  virtual void FontChanged() {}
  virtual void ColorChanged() {}
  virtual void CursorChanged() {}
  virtual void LinesChanged() {}    // a label's lines were set anew
  virtual void PictureChanged() {}  // an image's picture
  // Some of this windowed control's children have just had their parts
  // made: the toolkit's focus chain can be brought up to date.
  virtual void ChildrenMade() {}

  // An entry field's text as its toolkit part holds it (the pupil edits
  // it there); nullopt while it has no part.
  virtual std::optional<std::string> FieldText() const { return std::nullopt; }
  virtual bool HasFocus() const { return false; }
  virtual void TakeFocus() {}
};

// The window's own peer: what only the toolkit knows of a top-level window.
class WindowPeer : public Peer {
 public:
  // Where the window is to go: fitted to the screen's free area and, when
  // `centred`, centred in it. Nothing inside it need be made yet.
  virtual void Place(bool centred) { (void)centred; }
  // Shows the window, its content made and settled, and gives it the focus.
  virtual void Show() { showing_ = true; }
  // Takes the window off the screen at once; for the main window the loop
  // then ends.
  virtual void Close(bool main_window) {
    (void)main_window;
    showing_ = false;
  }
  virtual bool Showing() const { return showing_; }
  // The window's corner on the screen.
  virtual int ScreenLeft() const { return 0; }
  virtual int ScreenTop() const { return 0; }
  // How much wider and taller than its client area the window is, with
  // its frame and caption bar; by default the dialog frame the program
  // allows for.
  virtual int FrameWidth() const;
  virtual int FrameHeight() const;

 private:
  bool showing_ = false;
};

// Where a control's part made late goes among its siblings' parts, so that
// every part stands where it would had all been made in creation order:
// just before the first sibling after it (in creation order) whose part
// is made, or with `same_layer` the first such one that is windowed as it
// is or not (backends that stack graphic controls below every windowed
// one); nullptr when there is none.
const TControl* made_sibling_after(const TControl& control, bool same_layer);

}  // namespace platform
