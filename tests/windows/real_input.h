// SPDX-License-Identifier: GPL-3.0-or-later
// Real input for the Win32 window tests under Wine: SendInput key events,
// the clipboard, and a wait that lets every queued message reach its window
// through the layer's own message step. Nothing here knows the program's
// window.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/peer.h"

namespace wine_input {

// Handles messages until the queue has stayed empty for `idle_rounds` waits
// of `wait_ms` each.
inline void settle(int idle_rounds = 4, DWORD wait_ms = 25) {
  for (int idle = 0; idle < idle_rounds;) {
    MSG msg;
    bool any = false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      platform::dispatch_message(msg);
    }
    if (any) {
      idle = 0;
    } else {
      ++idle;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, wait_ms, QS_ALLINPUT);
    }
  }
}

// One key going down or up, with the scan code Windows would send.
inline INPUT key_input(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return in;
}

// A key pressed and released with the modifiers held around it, in one
// SendInput (not waiting for it to arrive).
inline void send_press(WORD vk, const std::vector<WORD>& modifiers = {}) {
  std::vector<INPUT> in;
  for (WORD m : modifiers) in.push_back(key_input(m, false));
  in.push_back(key_input(vk, false));
  in.push_back(key_input(vk, true));
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
    in.push_back(key_input(*m, true));
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

// One UTF-16 unit typed as the system types a character no key of the
// layout gives (VK_PACKET), as an input method or a character map does.
inline void send_unit(wchar_t unit) {
  INPUT in[2] = {};
  for (INPUT& i : in) {
    i.type = INPUT_KEYBOARD;
    i.ki.wScan = unit;
    i.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}

// The system clipboard's text; false when the clipboard cannot be opened.
inline bool set_clipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  return true;
}

}  // namespace wine_input
