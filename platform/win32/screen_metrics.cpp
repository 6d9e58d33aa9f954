// SPDX-License-Identifier: GPL-3.0-or-later
// The primary screen's size on Windows: the system metrics SM_CXSCREEN and
// SM_CYSCREEN, which follow a display-mode change at once.
#include <windows.h>

#include "platform/system_screen.h"

std::pair<int, int> platform::system_screen_size() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
