// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of a control, private to the backend (and to tests that
// drive the real windows). A windowed control owns a window: the form and
// the page frames are windows of the backend's own classes, push buttons
// and entry fields are the system's BUTTON and EDIT. A graphic control
// (label, image, shape, speed button) has no window: it is a rectangle of
// its parent's client area, which the parent draws, in creation order, and
// hit-tests. Every setting is the layer object's; a peer holds only the
// window and what the drawing needs beside the settings. The window itself
// is made when the rule in platform/peer_rule.cpp says so (the form's with
// the form).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
// windows.h first: the other system headers need its types.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>
#include <windowsx.h>
// clang-format on

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/lifecycle.h"
#include "platform/backend/peer.h"
#include "platform/control.h"
#include "platform/text_layout.h"

class TForm;

namespace platform {

// What the backend keeps of a control beside the layer's settings.
struct NativeState {
  HWND hwnd = nullptr;  // windowed controls, once made
  // Graphic controls: the bounds the parent was last told to draw the
  // control at, so that a move repaints where it was as well as where it is.
  RECT drawn{};
  // Labels: the lines as laid out (TLabel::Lines), as they are drawn.
  std::vector<std::wstring> lines;
  // Images and speed buttons: the left button went down over the control.
  bool pressed = false;
};

// The peer of every control but the form (peers.cpp).
class ControlPeer final : public Peer, public NativeState {
 public:
  ControlPeer(TControl& control, PeerKind kind)
      : control_(control), kind_(kind) {}
  ~ControlPeer() override;

  void Make() override;
  void BoundsChanged() override;
  void VisibleChanged() override;
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void LinesChanged() override;
  void PictureChanged() override;
  std::optional<std::string> FieldText() const override;
  bool HasFocus() const override;
  void TakeFocus() override;

 private:
  TControl& control_;
  PeerKind kind_;
};

// The form's peer: its top-level window (forms.cpp).
class FormPeer final : public WindowPeer, public NativeState {
 public:
  explicit FormPeer(TForm& form) : form_(form) {}
  ~FormPeer() override;

  void Make() override;
  void BoundsChanged() override;
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  bool HasFocus() const override;
  void TakeFocus() override;

  void Place(bool centred) override;
  void Show() override;
  void Close(bool main_window) override;
  int ScreenLeft() const override;
  int ScreenTop() const override;
  int FrameWidth() const override;
  int FrameHeight() const override;

 private:
  TForm& form_;
};

// The backend's own part of a control's peer.
inline NativeState& native_state(const TControl& control) {
  if (control.Parent())
    return static_cast<ControlPeer&>(Lifecycle::peer(control));
  return static_cast<FormPeer&>(Lifecycle::peer(control));
}

// The control's bounds as held by the layer, in its parent's client
// coordinates, as a rectangle (not settling the control first).
inline RECT bounds_rect(const TControl& control) {
  const Bounds& b = Lifecycle::held_bounds(control);
  return {b.left, b.top, b.left + b.width, b.top + b.height};
}

// The control's window, made now if it is not made yet; the form's comes
// with every window inside it, as a test that reads or drives the window
// expects to find them. nullptr for a graphic control.
HWND hwnd_of(const TControl& control);
// The control's window if it has been made, else nullptr; the form's is
// made with it. The backend itself uses this one.
inline HWND native_hwnd(const TControl& control) {
  return native_state(control).hwnd;
}
// The parent's window, which is made before its children's.
inline HWND parent_hwnd(const TWinControl* parent) {
  return parent ? native_hwnd(*parent) : nullptr;
}
// The layer control a window belongs to, or nullptr (input.cpp).
TControl* control_of(HWND hwnd);
// Ties a window to its control, or unties it (nullptr). A window of the
// backend's own classes is tied by its class procedure on WM_NCCREATE, to
// the control given as CreateWindowExW's lpParam (windows.cpp).
void tie_window(HWND hwnd, TControl* control);
// Ties a window of the system's BUTTON or EDIT class, once made, to its
// control and subclasses it with the backend's procedure for its class.
void subclass_system_window(HWND hwnd, TControl& control);
// Unties a window from its control and removes the backend's subclass, just
// before its peer destroys it: what its destruction sends goes to the
// class's own procedure.
void release_window(HWND hwnd);

std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

// The font's GDI handle, made once per face, height and style: the one
// texts are measured in.
HFONT font_handle(const TFont& font);
// The font as the screen shows it, at the form's scale (device_scale.h):
// the one windows are given and texts are drawn in.
HFONT device_font_handle(const TFont& font);
COLORREF to_colorref(TColor color);

// One message of the loop: Tab and Shift+Tab move the focus through the
// form's tab order; everything else is translated and sent to its window.
void dispatch_message(const MSG& msg);

// The form window's timer that, once it is shown, makes what it does not
// show yet, a slice at a time while the queue is idle (windows.cpp).
constexpr UINT_PTR kBuildTimer = 1;

// The window classes of the form and of page frames (registered once).
const wchar_t* form_class();
const wchar_t* frame_class();

// Windows' accessibility (accessibility.cpp). The listener that raises
// the events of verdicts and of the switch, set once at start-up.
void install_accessibility();
// The answer to WM_GETOBJECT for a windowed control's client area: its
// accessible object.
LRESULT accessible_object_result(TControl& control, WPARAM wp);
// Whether a WM_GETOBJECT asks for the client area's object.
inline bool asks_for_client(LPARAM lp) {
  return static_cast<DWORD>(lp) == static_cast<DWORD>(OBJID_CLIENT);
}
// A control's object, when it goes: every later call on it fails.
void accessible_control_destroyed(const TControl& control);
// An entry field's text changed, typed or set by the program: readers are
// told its value changed.
void accessible_value_changed(const TControl& control);
// Runs a change to the control's bounds or visibility and raises the show
// and hide events of what it made start or stop showing (the backend
// table's change_showing).
void change_telling_showing(const TControl& control,
                            const std::function<void()>& change,
                            bool visibility);

// Puts every window made inside a parent at its bounds and in its font on
// the screen's scale again, once the form's scale has changed.
void rescale_windows(const TWinControl& parent);

// Marks a control's rectangle for repainting.
void invalidate(const TControl& control);
// Marks a rectangle of a window's client area, as laid out, for repainting.
void invalidate_area(HWND hwnd, const RECT& laid_out);
// Draws a windowed control's own face and its graphic children.
void paint_container(const TWinControl& owner, HDC dc, const RECT& area);
// One step of getting the pictures inside a window ready to draw, shown or
// not (a page not shown yet, a picture the program swaps in): the next one
// not decoded is decoded, or the next one without a bitmap at the size it
// is drawn at gets it. False once every picture is ready (painting.cpp).
bool ready_next_picture(const TWinControl& window);
// The topmost shown graphic child at a point (in the owner's client area
// on the screen) that takes clicks (an image
// with a click handler, a speed button); nullptr where there is none or
// where the topmost image there takes none.
TControl* clickable_at(const TWinControl& owner, POINT point);

}  // namespace platform
