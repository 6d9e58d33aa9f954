// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the system's own controls, as the old control library gave
// them: a push button clicks on Enter as on Space; an entry field hands
// every typed character, in Windows-1251, to its OnKeyPress first, which
// may change it or discard it (0), and only then lets the system's EDIT
// type it, while the typing limit leaves room (counted in characters,
// typing_limit.h); a paste (Ctrl+V, Shift+Insert, the menu) is cut to the
// room. Keys typed into a control go to that control alone. Keys that type
// nothing (Delete, arrows, Home/End) reach the EDIT as they are. Both hand
// out the control's accessible object (accessibility.cpp) for their client
// area.
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/std_controls.h"
#include "platform/typing_limit.h"
#include "platform/win32/peer.h"

namespace platform {
namespace {

WNDPROC g_button_proc = nullptr;  // the system classes' own procedures
WNDPROC g_edit_proc = nullptr;

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (TControl* owner = control_of(hwnd)) {
    if (msg == WM_GETOBJECT && asks_for_client(lp))
      return accessible_object_result(*owner, wp);
    if (msg == WM_KEYDOWN && wp == VK_RETURN) {
      owner->Click();
      return 0;
    }
    if (msg == WM_CHAR) return 0;  // no beep for Enter or any other key
  }
  return CallWindowProcW(g_button_proc, hwnd, msg, wp, lp);
}

// Control characters the EDIT acts on: Backspace, and Ctrl+A, C, V, X, Z.
bool edit_command(unsigned char key) {
  switch (key) {
    case '\b':
    case 1:
    case 3:
    case 22:
    case 24:
    case 26:
      return true;
    default:
      return false;
  }
}

std::u16string_view as_u16(const std::wstring& text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// The room the field's typing limit leaves for what replaces its selection.
int room(HWND hwnd, const TEdit& edit) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  DWORD start = 0, end = 0;
  SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::u16string_view all = as_u16(text);
  const std::size_t from = std::min<std::size_t>(start, all.size());
  const std::size_t to =
      std::min<std::size_t>(std::max(start, end), all.size());
  return typing_room(edit.MaxLength(), character_count(all),
                     character_count(all.substr(from, to - from)));
}

// The clipboard's text, cut as the typing limit cuts a paste, in place of
// the selection.
void paste_fitting(HWND hwnd, const TEdit& edit) {
  if (!OpenClipboard(hwnd)) return;
  std::wstring clip;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      clip = text;
      GlobalUnlock(data);
    }
  CloseClipboard();
  const std::u16string fitting = fitting_paste(as_u16(clip), room(hwnd, edit));
  DWORD start = 0, end = 0;
  SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  if (fitting.empty() && start == end) return;
  const std::wstring replace(fitting.begin(), fitting.end());
  SendMessageW(hwnd, EM_REPLACESEL, TRUE,
               reinterpret_cast<LPARAM>(replace.c_str()));
}

LRESULT CALLBACK edit_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* owner = dynamic_cast<TEdit*>(control_of(hwnd));
  if (owner && msg == WM_GETOBJECT && asks_for_client(lp))
    return accessible_object_result(*owner, wp);
  if (owner && msg == WM_CHAR) {
    char key = to_cp1251(static_cast<char32_t>(wp));
    if (owner->OnKeyPress) owner->OnKeyPress(owner, key);
    const auto k = static_cast<unsigned char>(key);
    if (k == 0 || (k < 0x20 && !edit_command(k)))
      return 0;  // discarded, or Enter, Esc, ...: nothing to type
    if (k >= 0x20 && room(hwnd, *owner) == 0) return 0;  // the field is full
    return CallWindowProcW(g_edit_proc, hwnd, msg,
                           static_cast<WPARAM>(from_cp1251(key)), lp);
  }
  // Every paste comes here: WM_PASTE from Ctrl+V and the menu, and
  // Shift+Insert, which the system's EDIT pastes with by itself.
  const bool shift_insert = msg == WM_KEYDOWN && wp == VK_INSERT &&
                            (GetKeyState(VK_SHIFT) & 0x8000) &&
                            !(GetKeyState(VK_CONTROL) & 0x8000);
  if (owner && (msg == WM_PASTE || shift_insert)) {
    paste_fitting(hwnd, *owner);
    return 0;
  }
  if (msg == WM_SETFONT) {
    // The EDIT takes margins from each new font; one pixel inside the
    // border instead, so that an 89-pixel field shows "ошибка" whole.
    const LRESULT result = CallWindowProcW(g_edit_proc, hwnd, msg, wp, lp);
    CallWindowProcW(g_edit_proc, hwnd, EM_SETMARGINS,
                    EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
    return result;
  }
  return CallWindowProcW(g_edit_proc, hwnd, msg, wp, lp);
}

void subclass(HWND hwnd, WNDPROC proc, WNDPROC& base) {
  const auto old = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  if (!base) base = old;
}

}  // namespace

TControl* control_of(HWND hwnd) {
  return reinterpret_cast<TControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void bind_window(HWND hwnd, TControl* control) {
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  if (lstrcmpiW(name, L"Button") == 0)
    subclass(hwnd, button_proc, g_button_proc);
  if (lstrcmpiW(name, L"Edit") == 0) subclass(hwnd, edit_proc, g_edit_proc);
}

}  // namespace platform
