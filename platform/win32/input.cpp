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
// area. The system's windows are subclassed the common controls' way
// (SetWindowSubclass), the control travelling as the subclass's data; the
// subclass goes with the window (WM_NCDESTROY) or when its peer lets the
// window go. Here too is which control a window belongs to (control_of),
// for every window of the backend.
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/std_controls.h"
#include "platform/typing_limit.h"
#include "platform/win32/peer.h"

namespace platform {
namespace {

// The one subclass each system window gets from the backend.
constexpr UINT_PTR kSubclassId = 1;

// The subclass's last message: it removes itself before the window's own
// procedure ends the window.
LRESULT last_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                     SUBCLASSPROC proc) {
  RemoveWindowSubclass(hwnd, proc, kSubclassId);
  tie_window(hwnd, nullptr);
  return DefSubclassProc(hwnd, msg, wp, lp);
}

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                             UINT_PTR, DWORD_PTR data) {
  auto* owner = reinterpret_cast<TControl*>(data);
  if (msg == WM_NCDESTROY) return last_message(hwnd, msg, wp, lp, button_proc);
  if (msg == WM_GETOBJECT && asks_for_client(lp))
    return accessible_object_result(*owner, wp);
  if (msg == WM_KEYDOWN && wp == VK_RETURN) {
    owner->Click();
    return 0;
  }
  if (msg == WM_CHAR) return 0;  // no beep for Enter or any other key
  return DefSubclassProc(hwnd, msg, wp, lp);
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

LRESULT CALLBACK edit_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                           DWORD_PTR data) {
  auto* owner = dynamic_cast<TEdit*>(reinterpret_cast<TControl*>(data));
  if (msg == WM_NCDESTROY) return last_message(hwnd, msg, wp, lp, edit_proc);
  if (owner && msg == WM_GETOBJECT && asks_for_client(lp))
    return accessible_object_result(*owner, wp);
  if (owner && msg == WM_CHAR) {
    char key = to_cp1251(static_cast<char32_t>(wp));
    if (owner->OnKeyPress) owner->OnKeyPress(owner, key);
    const auto k = static_cast<unsigned char>(key);
    if (k == 0 || (k < 0x20 && !edit_command(k)))
      return 0;  // discarded, or Enter, Esc, ...: nothing to type
    if (k >= 0x20 && room(hwnd, *owner) == 0) return 0;  // the field is full
    return DefSubclassProc(hwnd, msg, static_cast<WPARAM>(from_cp1251(key)),
                           lp);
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
    const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
    DefSubclassProc(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                    MAKELPARAM(1, 1));
    return result;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

// The backend's procedure for a window of the system's BUTTON or EDIT
// class, nullptr for any other.
SUBCLASSPROC subclass_proc(HWND hwnd) {
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  if (lstrcmpiW(name, WC_BUTTONW) == 0) return button_proc;
  if (lstrcmpiW(name, WC_EDITW) == 0) return edit_proc;
  return nullptr;
}

}  // namespace

TControl* control_of(HWND hwnd) {
  return reinterpret_cast<TControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void tie_window(HWND hwnd, TControl* control) {
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
}

void subclass_system_window(HWND hwnd, TControl& control) {
  tie_window(hwnd, &control);
  if (SUBCLASSPROC proc = subclass_proc(hwnd))
    SetWindowSubclass(hwnd, proc, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(&control));
}

void release_window(HWND hwnd) {
  tie_window(hwnd, nullptr);
  if (SUBCLASSPROC proc = subclass_proc(hwnd))
    RemoveWindowSubclass(hwnd, proc, kSubclassId);
}

}  // namespace platform
