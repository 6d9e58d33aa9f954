// SPDX-License-Identifier: GPL-3.0-or-later
// The peers of the controls inside the window on Windows: each makes its
// control's window from the settings the layer object holds, once the
// rule in platform/peer_rule.cpp says so, and mirrors each later change
// onto it. Windowed controls are child windows (always above their
// parent's graphic controls); graphic controls are drawn by their parent
// in creation order and have no window to make, so a change to one only
// marks its rectangle for repainting. The form's peer is in forms.cpp.
#include "platform/backend/lifecycle.h"
#include "platform/ext_controls.h"
#include "platform/std_controls.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/fitted_font.h"
#include "platform/win32/peer.h"

namespace platform {
namespace {

// The control goes with the window's creation to a window class of the
// backend's own (windows.cpp), which ties the two at once; a window of the
// system's classes is tied and subclassed once made.
HWND create_child(const wchar_t* window_class, DWORD style, DWORD ex_style,
                  TControl& control, bool own_class) {
  HWND hwnd = CreateWindowExW(
      ex_style, window_class, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0,
      0, parent_hwnd(control.Parent()), nullptr, GetModuleHandleW(nullptr),
      own_class ? &control : nullptr);
  if (!own_class) subclass_system_window(hwnd, control);
  return hwnd;
}

// The system stacks a parent's child windows in the order they are made.
// A window made after a sibling that comes later in creation order is moved
// next to the first such sibling, on the side of the siblings made before
// it, where it would be had it been made in its turn.
void place_window(const TControl& control, HWND hwnd) {
  const TControl* later = made_sibling_after(control, true);
  if (!later) return;
  HWND next = native_hwnd(*later);
  // The newest window went on top or at the bottom: later ones are above
  // earlier ones, or below them.
  const bool newest_on_top = GetWindow(hwnd, GW_HWNDFIRST) == hwnd;
  HWND insert_after = next;
  if (!newest_on_top) {
    HWND above_next = GetWindow(next, GW_HWNDPREV);
    insert_after = above_next ? above_next : HWND_TOP;
  }
  SetWindowPos(hwnd, insert_after, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Puts a control's window at its bounds, on the screen's scale.
void place_at_bounds(HWND hwnd, const RECT& bounds) {
  const RECT r = to_device(bounds);
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window class, styles and text a windowed kind's window is made with.
struct WindowKind {
  const wchar_t* window_class;
  DWORD style;
  DWORD ex_style;
  bool own_class;  // one of the backend's, not the system's
};

// A page frame is a window of the backend's own class that draws its face
// and its graphic children and clips its child windows, so that at width 0
// it shows nothing; its window text is its caption. An entry field is the
// system's EDIT with a one-pixel flat border.
WindowKind window_kind(PeerKind kind) {
  switch (kind) {
    case PeerKind::Frame:
      return {frame_class(), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, true};
    case PeerKind::Button:
      return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0, false};
    case PeerKind::Edit:
      return {WC_EDITW, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, false};
    default:
      return {nullptr, 0, 0, false};
  }
}

}  // namespace

ControlPeer::~ControlPeer() {
  accessible_control_destroyed(control_);
  if (hwnd) {
    release_window(hwnd);
    DestroyWindow(hwnd);
  }
}

// Graphic controls are drawn by their parent: there is no window to make.
// A windowed control's window takes its place among its siblings, its
// bounds, font and text, and is shown if the control is visible once the
// rest is set. An entry field's typing limit is the system's own
// (EM_LIMITTEXT), which holds for typing and pasting but not for text the
// program sets.
void ControlPeer::Make() {
  const WindowKind made = window_kind(kind_);
  if (!made.window_class) return;
  hwnd = create_child(made.window_class, made.style, made.ex_style, control_,
                      made.own_class);
  place_window(control_, hwnd);
  place_at_bounds(hwnd, bounds_rect(control_));
  SendMessageW(hwnd, WM_SETFONT,
               reinterpret_cast<WPARAM>(window_font(control_)), FALSE);
  const std::string text = control_.TControl::Text();
  if (!text.empty()) SetWindowTextW(hwnd, widen(text).c_str());
  if (control_.Visible()) ShowWindow(hwnd, SW_SHOWNA);
}

// A graphic control is repainted where it was drawn and where it now is.
void ControlPeer::BoundsChanged() {
  const RECT now = bounds_rect(control_);
  if (hwnd) {
    place_at_bounds(hwnd, now);
    return;
  }
  if (control_.IsWindowed()) return;  // nothing drawn before its window
  if (HWND parent = native_hwnd(*control_.Parent()))
    invalidate_area(parent, drawn);
  drawn = now;
  invalidate(control_);
}

void ControlPeer::VisibleChanged() {
  if (hwnd)
    ShowWindow(hwnd, control_.Visible() ? SW_SHOWNA : SW_HIDE);
  else
    invalidate(control_);
}

// An entry field's window repaints itself with the text the program set,
// and its EN_CHANGE tells readers of the new value (windows.cpp).
void ControlPeer::TextChanged() {
  if (hwnd) SetWindowTextW(hwnd, widen(control_.TControl::Text()).c_str());
  if (kind_ != PeerKind::Edit) invalidate(control_);
}

// A window gets its font when it is made; a new colour alone needs no new
// font.
void ControlPeer::FontChanged() {
  if (hwnd) {
    const auto handle = reinterpret_cast<WPARAM>(window_font(control_));
    if (static_cast<WPARAM>(SendMessageW(hwnd, WM_GETFONT, 0, 0)) != handle)
      SendMessageW(hwnd, WM_SETFONT, handle, FALSE);
  }
  invalidate(control_);
}

void ControlPeer::ColorChanged() { invalidate(control_); }

void ControlPeer::LinesChanged() {
  const auto& label = static_cast<const TLabel&>(control_);
  lines.clear();
  for (const auto& line : label.Lines()) lines.push_back(widen(line));
  invalidate(control_);
}

void ControlPeer::PictureChanged() { invalidate(control_); }

// Once the field has its window, its text is what the pupil typed.
std::optional<std::string> ControlPeer::FieldText() const {
  if (!hwnd) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return narrow(text);
}

bool ControlPeer::HasFocus() const { return hwnd && GetFocus() == hwnd; }

void ControlPeer::TakeFocus() { ::SetFocus(hwnd); }

HWND hwnd_of(const TControl& control) {
  if (!control.Parent())
    Lifecycle::build_all(static_cast<const TWinControl&>(control));
  Lifecycle::make(control);
  return native_hwnd(control);
}

void rescale_windows(const TWinControl& parent) {
  for (const auto& child : parent.Controls()) {
    HWND hwnd = native_hwnd(*child);
    if (!hwnd) continue;
    place_at_bounds(hwnd, bounds_rect(*child));
    SendMessageW(hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(window_font(*child)), FALSE);
    rescale_windows(static_cast<const TWinControl&>(*child));
  }
}

}  // namespace platform
