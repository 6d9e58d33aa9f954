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
// area. The system's windows are subclassed by their window procedure,
// which hands every message it does not take to the class's own; the
// control is the one the window is tied to (control_of). The common
// controls' SetWindowSubclass would look its subclass up in a window
// property on every message, a round trip to the server under Wine, of
// which a button's paint sends a dozen. The subclass goes with the window
// (WM_NCDESTROY) or when its peer lets the window go. Here too is which
// control a window belongs to (control_of), for every window of the
// backend.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/cp1251.h"
#include "platform/std_controls.h"
#include "platform/typing_limit.h"
#include "platform/win32/peer.h"

namespace platform {
namespace {

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK edit_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// A system class the backend subclasses: its name and the backend's
// procedure for its windows.
struct Subclass {
  const wchar_t* class_name;
  WNDPROC proc;
};
const Subclass g_button{WC_BUTTONW, button_proc};
const Subclass g_edit{WC_EDITW, edit_proc};

// Each subclassed window's own procedure, as it was before the backend's
// was put over it: the one every message the backend does not take goes
// on to. Kept per window, since a class's windows need not all start with
// the same one (another version of the common controls, another subclass
// first); looked up in the program, with no call into the system.
std::unordered_map<HWND, WNDPROC>& system_procs() {
  static std::unordered_map<HWND, WNDPROC> procs;
  return procs;
}

WNDPROC own_proc(HWND hwnd) {
  const auto it = system_procs().find(hwnd);
  return it == system_procs().end() ? DefWindowProcW : it->second;
}

LRESULT pass_on(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return CallWindowProcW(own_proc(hwnd), hwnd, msg, wp, lp);
}

// Gives the window back its own procedure, unless another subclass has
// since been put over the backend's: that one then keeps handing messages
// on through it, and on to the window's own.
void remove_subclass(HWND hwnd, const Subclass& subclass) {
  const auto it = system_procs().find(hwnd);
  if (it == system_procs().end()) return;
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) ==
      subclass.proc) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(it->second));
    system_procs().erase(it);
  }
}

// The subclass's last message: it removes itself before the window's own
// procedure ends the window.
LRESULT last_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                     const Subclass& subclass) {
  const WNDPROC own = own_proc(hwnd);
  remove_subclass(hwnd, subclass);
  system_procs().erase(hwnd);
  tie_window(hwnd, nullptr);
  return CallWindowProcW(own, hwnd, msg, wp, lp);
}

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  TControl* owner = control_of(hwnd);
  if (msg == WM_NCDESTROY) return last_message(hwnd, msg, wp, lp, g_button);
  if (owner && msg == WM_GETOBJECT && asks_for_client(lp))
    return accessible_object_result(*owner, wp);
  if (owner && msg == WM_KEYDOWN && wp == VK_RETURN) {
    owner->Click();
    return 0;
  }
  if (owner && msg == WM_CHAR) return 0;  // no beep for Enter or any other key
  return pass_on(hwnd, msg, wp, lp);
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
  if (msg == WM_NCDESTROY) return last_message(hwnd, msg, wp, lp, g_edit);
  if (owner && msg == WM_GETOBJECT && asks_for_client(lp))
    return accessible_object_result(*owner, wp);
  if (owner && msg == WM_CHAR) {
    char key = to_cp1251(static_cast<char32_t>(wp));
    if (owner->OnKeyPress) owner->OnKeyPress(owner, key);
    const auto k = static_cast<unsigned char>(key);
    if (k == 0 || (k < 0x20 && !edit_command(k)))
      return 0;  // discarded, or Enter, Esc, ...: nothing to type
    if (k >= 0x20 && room(hwnd, *owner) == 0) return 0;  // the field is full
    return pass_on(hwnd, msg, static_cast<WPARAM>(from_cp1251(key)), lp);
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
    const LRESULT result = pass_on(hwnd, msg, wp, lp);
    pass_on(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
            MAKELPARAM(1, 1));
    return result;
  }
  return pass_on(hwnd, msg, wp, lp);
}

// The backend's subclass for a window of the system's BUTTON or EDIT
// class, nullptr for any other.
const Subclass* subclass_of(HWND hwnd) {
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  for (const Subclass* subclass : {&g_button, &g_edit})
    if (lstrcmpiW(name, subclass->class_name) == 0) return subclass;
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
  const Subclass* subclass = subclass_of(hwnd);
  if (!subclass || system_procs().count(hwnd)) return;
  system_procs()[hwnd] = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass->proc)));
}

void release_window(HWND hwnd) {
  tie_window(hwnd, nullptr);
  if (const Subclass* subclass = subclass_of(hwnd))
    remove_subclass(hwnd, *subclass);
}

}  // namespace platform
