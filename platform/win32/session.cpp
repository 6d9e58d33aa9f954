// SPDX-License-Identifier: GPL-3.0-or-later
// The program's place on a Windows desktop: one copy per desktop (a second
// start shows the running copy's window and ends), the ends that come from
// outside the window turned into the form's own close, and the display
// size the system keeps for the primary display. What the display keeps and
// when is decided in display_memory.h; here it is only read.
//
// The system keeps the desktop's own mode in the registry: a change made
// with flags 0, as this program makes it, does not overwrite it. So after
// a run that could not ask for the size back (ended by the task manager, or
// crashed), the registry's mode is the size before the first change.
#include "platform/win32/session.h"

#include <cwchar>

#include "platform/display_memory.h"
#include "platform/display_settings.h"
#include "platform/forms.h"
#include "platform/win32/peer.h"
#include "platform/win32/primary_display.h"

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

bool TApplication::ShowRunningCopy() {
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

void TApplication::CloseOnEndRequests() {
  g_main_thread = GetCurrentThreadId();
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

void platform::end_session(TForm& form, bool ending) {
  if (!ending || Application.MainForm() != &form) return;
  form.Close();
  form.DoDestroy();
}

std::optional<platform::DisplaySize> platform::system_kept_display_size() {
  ::DEVMODEA stored{};
  stored.dmSize = sizeof stored;
  ::DEVMODEA now{};
  now.dmSize = sizeof now;
  const std::string primary = primary_display_name();
  const char* display = display_name_for_calls(primary);
  if (!EnumDisplaySettingsA(display, ENUM_REGISTRY_SETTINGS, &stored) ||
      !EnumDisplaySettingsA(display, ENUM_CURRENT_SETTINGS, &now) ||
      (stored.dmPelsWidth == now.dmPelsWidth &&
       stored.dmPelsHeight == now.dmPelsHeight))
    return std::nullopt;
  const long values[2] = {static_cast<long>(stored.dmPelsWidth),
                          static_cast<long>(stored.dmPelsHeight)};
  return kept_size_from_values(values, 2);
}
