// SPDX-License-Identifier: GPL-3.0-or-later
// The program's place on a Windows desktop: one copy per desktop (a second
// start shows the running copy's window and ends), the ends that come from
// outside the window turned into the form's own close. The display mode
// kept across a run's end is display_mode.cpp's.
#include "platform/win32/session.h"

#include <cwchar>

#include "platform/backend/lifecycle.h"
#include "platform/forms.h"
#include "platform/win32/peer.h"

namespace {

// Local\: one per desktop session, as each user's desktop is its own.
constexpr wchar_t kOneCopy[] = L"Local\\ParallelLab.OneCopy";

DWORD g_main_thread = 0;

bool is_form_window(HWND hwnd) {
  wchar_t name[64] = {};
  return GetClassNameW(hwnd, name, 64) &&
         std::wcscmp(name, platform::form_class()) == 0;
}

BOOL CALLBACK close_form(HWND hwnd, LPARAM) {
  if (is_form_window(hwnd)) PostMessageW(hwnd, WM_CLOSE, 0, 0);
  return TRUE;
}

// Console events reach the program only when it runs with a console: a
// windowed program has none, and hears of the session's end through
// WM_ENDSESSION instead (session.h). Runs in a thread of its own. Ctrl+C and
// Ctrl+Break close the window and the program goes on to its end; for the
// console's close, the logoff and the shutdown the system ends the process once
// this returns, so it never returns: the main thread's own end, after
// OnDestroy, ends the process.
BOOL WINAPI on_console_event(DWORD event) {
  EnumThreadWindows(g_main_thread, close_form, 0);
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  Sleep(INFINITE);
  return TRUE;
}

}  // namespace

bool platform::show_running_copy() {
  // Held until the process ends, however it ends; the system then drops it.
  HANDLE one_copy = CreateMutexW(nullptr, FALSE, kOneCopy);
  if (!one_copy || GetLastError() != ERROR_ALREADY_EXISTS) return false;
  CloseHandle(one_copy);
  // The running copy may still be making its window: it is shown once it
  // is up (for a few seconds at most; a copy that is closing shows none).
  for (int tries = 0; tries < 100; ++tries) {
    HWND running = FindWindowW(platform::form_class(), nullptr);
    if (running && IsWindowVisible(running)) {
      if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
      SetForegroundWindow(running);
      break;
    }
    Sleep(50);
  }
  return true;
}

void platform::close_on_end_requests(std::function<void()>) {
  g_main_thread = GetCurrentThreadId();
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

void platform::end_session(TForm& form, bool ending) {
  if (!ending || Application.MainForm() != &form) return;
  form.Close();
  Lifecycle::destroy(form);
}
