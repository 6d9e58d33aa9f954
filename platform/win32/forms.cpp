// SPDX-License-Identifier: GPL-3.0-or-later
// The window on Windows, the form's peer: a top-level window of the
// backend's form class with a dialog border (caption and close box, fixed
// size), made from the form's settings, placed, shown and closed; and the
// message loop's dispatch, which also moves the focus on Tab through the
// window's tab order as the old control library did. On a screen too
// small for it the window is shown uniformly smaller (platform/window_fit.h,
// device_scale.h); what the program reads back stays as laid out, since the
// form itself holds its client size.
#include "platform/forms.h"

#include <algorithm>

#include "platform/display_settings.h"
#include "platform/std_controls.h"
#include "platform/tab_order.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/fitted_font.h"
#include "platform/win32/peer.h"
#include "platform/window_fit.h"

namespace {

constexpr DWORD kFormStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

// The form goes with the window's creation, so the form class's procedure
// has it from the window's first messages on (windows.cpp).
HWND create_form_window(TForm& form) {
  RECT outer{0, 0, form.ClientWidth(), form.ClientHeight()};
  AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
  HWND hwnd = CreateWindowExW(
      kFormExStyle, platform::form_class(),
      platform::widen(form.Text()).c_str(), kFormStyle, 0, 0,
      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
      GetModuleHandleW(nullptr), static_cast<TControl*>(&form));
  // A fixed dialog: its system menu can neither size, minimise nor
  // maximise it.
  if (HMENU menu = GetSystemMenu(hwnd, FALSE)) {
    for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
      DeleteMenu(menu, command, MF_BYCOMMAND);
  }
  return hwnd;
}

// The focus chain follows each parent's tab order, depth first, as the old
// control library walks it: a frame's fields come right after the frame.
// It takes in the hidden pages' fields too, so it makes every window.
void collect_tab_chain(const TWinControl& parent, std::vector<HWND>& out) {
  for (const TWinControl* win : platform::windowed_in_tab_order(parent)) {
    HWND hwnd = platform::hwnd_of(*win);
    if ((GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP) &&
        IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
      out.push_back(hwnd);
    collect_tab_chain(*win, out);
  }
}

// Tab and Shift+Tab inside one of the layer's forms: the focus moves to the
// next (previous) control of the tab order, from the form itself to the
// first (last). True when the key was taken.
bool move_focus_on_tab(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
  if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000))
    return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  auto* form = dynamic_cast<TForm*>(platform::control_of(root));
  if (!form) return false;
  std::vector<HWND> chain;
  collect_tab_chain(*form, chain);
  if (chain.empty()) return true;
  const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  HWND next = platform::next_in_chain(chain, GetFocus(), back);
  SetFocus(next);
  // A field reached by Tab has its whole text selected, as a dialog's
  // fields have, so what the pupil types replaces it ("ошибка" after a
  // check); a click or the program's own focus leaves the caret as it is.
  if (dynamic_cast<TEdit*>(platform::control_of(next)))
    SendMessageW(next, EM_SETSEL, 0, -1);
  return true;
}

// The window's frame around its client area as the system has made it,
// which keeps its size at any scale: how much wider and taller the window
// is, and where the client area starts in it.
struct Frame {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

Frame frame_of(HWND hwnd) {
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  return {(outer.right - outer.left) - client.right,
          (outer.bottom - outer.top) - client.bottom,
          static_cast<int>(origin.x - outer.left),
          static_cast<int>(origin.y - outer.top)};
}

// Shows the client area smaller when the window, with its frame (which
// keeps its size), would not fit the area at its own size: the form keeps
// its client size as laid out, the window takes the scaled one and every
// window already made inside it is placed and given its fonts anew.
void fit_to(const TForm& form, HWND hwnd, const platform::ScreenArea& area) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const Frame frame = frame_of(hwnd);
  const double scale = platform::fit_scale(client.right, client.bottom,
                                           {frame.left, frame.top}, area);
  if (scale >= 1.0) return;
  platform::set_device_scale(scale);
  SetWindowPos(hwnd, nullptr, 0, 0,
               frame.width + platform::to_device(client.right),
               frame.height + platform::to_device(client.bottom),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  platform::rescale_windows(form);
}

}  // namespace

void platform::dispatch_message(const MSG& msg) {
  if (move_focus_on_tab(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

namespace platform {

FormPeer::~FormPeer() {
  accessible_control_destroyed(form_);
  if (hwnd) {
    release_window(hwnd);
    DestroyWindow(hwnd);
  }
}

// The window at the form's client size, with its caption and font; hidden
// until the application object shows it.
void FormPeer::Make() {
  hwnd = create_form_window(form_);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(window_font(form_)),
               FALSE);
}

// The form's client size has been set (from its outer size, less the frame
// the system has made): the window takes it on the screen's scale.
void FormPeer::BoundsChanged() {
  const Frame frame = frame_of(hwnd);
  SetWindowPos(hwnd, nullptr, 0, 0,
               frame.width + to_device(form_.ClientWidth()),
               frame.height + to_device(form_.ClientHeight()),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormPeer::TextChanged() {
  SetWindowTextW(hwnd, widen(form_.Text()).c_str());
  invalidate(form_);
}

void FormPeer::FontChanged() {
  const auto handle = reinterpret_cast<WPARAM>(window_font(form_));
  if (static_cast<WPARAM>(SendMessageW(hwnd, WM_GETFONT, 0, 0)) != handle)
    SendMessageW(hwnd, WM_SETFONT, handle, FALSE);
  invalidate(form_);
}

void FormPeer::ColorChanged() { invalidate(form_); }

bool FormPeer::HasFocus() const { return GetFocus() == hwnd; }

void FormPeer::TakeFocus() { ::SetFocus(hwnd); }

void FormPeer::Place(bool centred) {
  if (!centred) return;
  // The size just requested, which is the screen's own once the system
  // has carried the request out.
  int sw = Screen.Width();
  int sh = Screen.Height();
  if (const auto size = last_applied_display_size()) {
    sw = static_cast<int>(size->first);
    sh = static_cast<int>(size->second);
  }
  // Centred in the screen's work area (less the taskbar), but never with
  // its caption above it or its left edge left of it: on a screen
  // smaller than the window, the window starts at the area's corner.
  // The area may still be the one from before the request, so it is
  // taken within the requested size.
  RECT work{0, 0, sw, sh};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int left = std::max<int>(work.left, 0);
  const int top = std::max<int>(work.top, 0);
  const ScreenArea area{left, top, std::min<int>(work.right, sw) - left,
                        std::min<int>(work.bottom, sh) - top};
  fit_to(form_, hwnd, area);
  RECT shown{};
  GetWindowRect(hwnd, &shown);
  const Corner at =
      fit_position(shown.right - shown.left, shown.bottom - shown.top, area);
  SetWindowPos(hwnd, nullptr, at.left, at.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormPeer::Show() {
  WindowPeer::Show();
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  SetForegroundWindow(hwnd);
  // The window itself holds the focus until the pupil moves it.
  ::SetFocus(hwnd);
  // Once drawn, the rest is made while the window waits for the pupil
  // (windows.cpp, WM_TIMER).
  SetTimer(hwnd, kBuildTimer, USER_TIMER_MINIMUM, nullptr);
}

// The window disappears at once and, for the main window, the message
// loop ends; the window is destroyed by the application object after the
// loop.
void FormPeer::Close(bool main_window) {
  WindowPeer::Close(main_window);
  ShowWindow(hwnd, SW_HIDE);
  if (main_window) PostQuitMessage(0);
}

int FormPeer::ScreenLeft() const {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r.left;
}

int FormPeer::ScreenTop() const {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r.top;
}

// The frame as the system has made it, which keeps its size at any scale.
int FormPeer::FrameWidth() const { return frame_of(hwnd).width; }
int FormPeer::FrameHeight() const { return frame_of(hwnd).height; }

}  // namespace platform
