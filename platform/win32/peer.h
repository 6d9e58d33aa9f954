// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of a control, private to the layer (and to tests that
// drive the real windows). A windowed control owns a window: the form and
// the page frames are windows of the layer's own classes, push buttons and
// entry fields are the system's BUTTON and EDIT. A graphic control (label,
// image, shape, speed button) has no window: it is a rectangle of its
// parent's client area, which the parent draws, in creation order, and
// hit-tests. The settings are held here from the start; the window itself
// is made when the rule in platform/peer_rule.cpp says so.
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
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/text_layout.h"

namespace platform {

class Peer {
 public:
  Peer() = default;  // a graphic control
  explicit Peer(HWND window) : hwnd(window) {}
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  HWND hwnd = nullptr;  // windowed controls only
  RECT bounds{};        // in the parent's client coordinates
  bool visible = true;
  // Labels: the text set into lines, and one line's cell.
  std::vector<std::wstring> lines;
  LineMetrics line{0, 0};
  // Images and speed buttons: the left button went down over the control.
  bool pressed = false;
};

// The control's window, made now if it is not made yet; the form's comes
// with every window inside it, as a test that reads or drives the window
// expects to find them. nullptr for a graphic control.
inline HWND hwnd_of(const TControl& control) {
  if (!control.Parent())
    static_cast<const TWinControl&>(control).BuildAllContent();
  control.EnsureNativePeer();
  return control.peer().hwnd;
}
// The control's window if it has been made, else nullptr; the form's is
// made with it. The layer itself uses this one.
inline HWND native_hwnd(const TControl& control) { return control.peer().hwnd; }
// The parent's window, which is made before its children's.
inline HWND parent_hwnd(const TWinControl* parent) {
  return parent ? native_hwnd(*parent) : nullptr;
}
// The layer control a window belongs to, or nullptr.
TControl* control_of(HWND hwnd);
// Ties a window to its control (and to the layer's procedure for the
// system's BUTTON and EDIT classes).
void bind_window(HWND hwnd, TControl* control);

std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

// The font's GDI handle, made once per face, height and style: the one
// texts are measured in.
HFONT font_handle(const TFont& font);
// The font as the screen shows it, at the form's scale (device_scale.h):
// the one windows are given and texts are drawn in.
HFONT device_font_handle(const TFont& font);
COLORREF to_colorref(TColor color);
// One line of a label in this font: the font's own cell.
LineMetrics line_metrics(const TFont& font);
// A text's width in a font, in pixels, as GDI draws it at that size.
double drawn_width(const TFont& font, const std::wstring& text);
// The width a label's line breaks go by: the narrower of the drawn width
// and the face's design width. On Windows the faces' hinted advances at
// the window's sizes are the narrower, which is how the window's texts were
// set; where a metric twin stands in for a face (Liberation under Wine) its
// hinting runs wider and the design width, the same for twin and original,
// keeps the original's lines.
double break_width(const TFont& font, const std::wstring& text);

// One message of the loop: Tab and Shift+Tab move the focus through the
// form's tab order; everything else is translated and sent to its window.
void dispatch_message(const MSG& msg);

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
// and hide events of what it made start or stop showing.
void change_telling_showing(const TControl& control,
                            const std::function<void()>& change);

// Puts every window made inside a parent at its bounds and in its font on
// the screen's scale again, once the form's scale has changed.
void rescale_windows(const TWinControl& parent);

// Marks a control's rectangle for repainting.
void invalidate(const TControl& control);
// Draws a windowed control's own face and its graphic children.
void paint_container(const TWinControl& owner, HDC dc, const RECT& area);
// The topmost shown graphic child at a point (in the owner's client area
// on the screen) that takes clicks (an image
// with a click handler, a speed button); nullptr where there is none or
// where the topmost image there takes none.
TControl* clickable_at(const TWinControl& owner, POINT point);

}  // namespace platform
