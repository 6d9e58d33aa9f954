// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every control: a named rectangle inside a parent, with
// visibility, font, colour, cursor and a click event. Windowed controls
// (TWinControl) own their children. Every setting is held here, and every
// member is defined once, in the layer (platform/controls.cpp); the
// drawing and input of each control is done by a peer its backend makes
// (platform/backend/peer.h), told of each change. The peer's toolkit part
// (a widget, a window) is made only when it is needed (see
// platform/peer_rule.cpp): what is read through these classes is the same
// before and after. Nothing here names a toolkit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

class TControl;
class TWinControl;

using TNotifyEvent = std::function<void(TObject* sender)>;
// Key is one Windows-1251 character; a handler discards it by setting it to 0.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

enum class TCursor { Default, HandPoint };

// What a screen reader is told a control is (see platform/accessibility.h).
// Auto takes the role of the control's kind: window, panel (page frame),
// button, label, image or entry field. Hidden leaves a control out of the
// accessible tree (rectangles, needles, the picture store: decoration).
// Toggle is a two-state button, such as the circuit switch.
enum class TAccessibleRole {
  Auto,
  Hidden,
  Window,
  Panel,
  Button,
  Toggle,
  Label,
  Image,
  Entry
};

namespace platform {
class Peer;
enum class PeerKind;
struct Lifecycle;

// A control's rectangle in its parent's client coordinates.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
}  // namespace platform

// Every setting a control may take in the window definition. Each kind reads
// the members that apply to it; rows in the definition name only those.
struct ControlProps {
  std::string name;
  int left = 0;
  int top = 0;
  int width = 0;  // 0 with auto_size: the size comes from the content
  int height = 0;
  std::string caption;  // caption or text, UTF-8
  TFont font{};         // the window's own font unless a row names another
  TColor color = clWhite;
  bool visible = true;
  bool auto_size = true;     // labels and images
  bool word_wrap = false;    // labels
  const char* picture = "";  // images: a built-in picture's name
  bool transparent = true;   // images
  TCursor cursor = TCursor::Default;
  int max_length = 0;    // edits: typing limit, 0 for none
  TColor pen = clBlack;  // shapes
  bool filled = false;   // shapes: white fill
  int tab_order = -1;    // focusable controls; -1 keeps creation order
  TNotifyEvent on_click{};
  TKeyPressEvent on_key_press{};
  // What a screen reader calls the control (UTF-8); empty takes the
  // control's caption or text. Never drawn.
  std::string accessible_name{};
  // What a screen reader says after the name (UTF-8). Never drawn.
  std::string accessible_description{};
  TAccessibleRole accessible_role = TAccessibleRole::Auto;
};

class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  const std::string& Name() const { return name_; }
  TWinControl* Parent() const { return parent_; }
  virtual const char* KindName() const = 0;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const;
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Caption of buttons, labels and frames; the text of an edit. UTF-8.
  virtual std::string Text() const { return text_; }
  virtual void SetText(const std::string& text);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  void SetFontColor(TColor color);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Position in the parent's tab order; -1 (not set) comes after the rest.
  int TabOrder() const { return tab_order_; }

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // True when the control is a window of its own (it can hold the focus and
  // is drawn above every graphic control of its parent).
  virtual bool IsWindowed() const { return false; }
  // What making the control costs, in the parts a slice of what is built
  // while the window shows is counted in (peer_rule.cpp): one, more for
  // pixels still to be decoded.
  virtual int BuildParts() const { return 1; }

  // Performs a click, exactly as the pupil's click would.
  virtual void Click();

  // What a screen reader is told about the control; nothing here is drawn.
  // The role is never Auto; the name is the definition's, else the caption
  // or a label's text with its line breaks as spaces.
  TAccessibleRole AccessibleRole() const;
  // The role of the control's kind, taken when the definition says Auto.
  virtual TAccessibleRole KindAccessibleRole() const = 0;
  std::string AccessibleName() const;
  const std::string& AccessibleDescription() const {
    return accessible_description_;
  }
  void SetAccessibleDescription(const std::string& description);
  // A toggle's state (the switch closed); false for other controls.
  bool AccessibleChecked() const { return accessible_checked_; }
  void SetAccessibleChecked(bool checked);

  TNotifyEvent OnClick;

 protected:
  friend struct platform::Lifecycle;
  platform::Peer& peer() const { return *peer_; }
  // Whether the toolkit's part of the peer (its widget or window) exists.
  bool HasNativePeer() const { return native_made_; }
  // Makes it now if it does not exist yet, its parents' first (see
  // platform/peer_rule.cpp).
  void EnsureNativePeer() const;

  // Takes the definition's settings; the backend makes the control's peer
  // of `kind`, whose toolkit part comes later (see platform/peer_rule.cpp).
  TControl(TWinControl* parent, const ControlProps& props,
           platform::PeerKind kind);
  // The settings every kind takes from its definition row, through the
  // same setters the program calls.
  void ApplyCommon(const ControlProps& props);
  // Takes the definition's accessible name, description and role.
  void TakeAccessible(const ControlProps& props);
  // Told after the font has changed (a label sets its lines again).
  virtual void FontChanged() {}
  // SetBounds runs this first: a windowed control that widens from 0 makes
  // what it shows before it is drawn.
  void PrepareWidth(int new_width) const;
  // Runs a change to the control's bounds or visibility through the
  // backend, which tells a listening screen reader what it made start or
  // stop showing.
  void ChangeShowing(const std::function<void()>& change, bool visibility);

 private:
  friend class TWinControl;
  friend class TForm;
  std::string name_;
  TWinControl* parent_;
  platform::Bounds bounds_;
  bool visible_ = true;
  std::string text_;
  TFont font_;
  TColor color_ = clWhite;
  TCursor cursor_ = TCursor::Default;
  int tab_order_ = -1;
  std::string accessible_name_;
  std::string accessible_description_;
  TAccessibleRole accessible_role_ = TAccessibleRole::Auto;
  bool accessible_checked_ = false;
  std::unique_ptr<platform::Peer> peer_;
  // Making the toolkit's part changes nothing a reader of the control
  // sees, so it is done from const members (the rule reads and builds).
  mutable bool native_made_ = false;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  bool IsWindowed() const override { return true; }

  // Creates a child control from its definition; the parent owns it.
  template <class T>
  T* Add(const ControlProps& props) {
    auto owned = std::unique_ptr<T>(new T(this, props));
    T* raw = owned.get();
    Adopt(std::move(owned));
    return raw;
  }

  const std::vector<std::unique_ptr<TControl>>& Controls() const {
    return children_;
  }
  // The control of that name among this control's descendants, or nullptr.
  TControl* FindControl(const std::string& name) const;

  void SetDoubleBuffered(bool on) { double_buffered_ = on; }
  bool DoubleBuffered() const { return double_buffered_; }

  bool Focused() const;
  void SetFocus();

 protected:
  using TControl::TControl;
  friend struct platform::Lifecycle;
  // Makes the toolkit's part of the peers (see platform/peer_rule.cpp),
  // this control's own first: of its children; of everything inside it
  // that the pupil could see, frames 0 wide and their content left for
  // later; or of everything inside it.
  void BuildChildren() const;
  void BuildShownContent() const;
  void BuildAllContent() const;
  // One slice of BuildAllContent, for a backend that builds between
  // frames: the next few parts not made yet, in creation order (each
  // parent's children, then inside each in turn). True while some remain.
  bool BuildNextContent() const;
  // The same within a budget of parts, which it spends; false once the
  // budget ran out with parts left.
  bool BuildSomeContent(int& budget) const;
  // Makes this control's part and then its children's not made yet (of
  // those the pupil could see alone, with `shown_only`), within the
  // budget, which it spends; false once the budget ran out with some left.
  bool MakeChildren(bool shown_only, int& budget) const;

 private:
  friend class TControl;
  void Adopt(std::unique_ptr<TControl> child);
  std::vector<std::unique_ptr<TControl>> children_;
  bool double_buffered_ = false;
  mutable bool content_open_ = false;  // its children have begun to get theirs
};
