// SPDX-License-Identifier: GPL-3.0-or-later
// The primary screen's size on Windows, in the display's own pixels: the
// width and height of the primary display's mode in force
// (EnumDisplaySettings with ENUM_CURRENT_SETTINGS), which follow a
// display-mode change at once. This
// is the size the program records to ask for again at its close, so it must
// be the mode itself: the system metrics are scaled for programs that
// Windows treats as unaware of the desktop's scale (1280 × 720 for
// 1920 × 1080 at 150 %). The manifest makes this program aware, so the two
// agree here; the metrics are the answer only when the mode cannot be read.
#include <windows.h>

#include "platform/win32/primary_display.h"
#include "platform/win32/system.h"

std::pair<int, int> platform::system_screen_size() {
  ::DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  const std::string primary = primary_display_name();
  if (EnumDisplaySettingsA(display_name_for_calls(primary),
                           ENUM_CURRENT_SETTINGS, &mode) &&
      mode.dmPelsWidth > 0 && mode.dmPelsHeight > 0)
    return {static_cast<int>(mode.dmPelsWidth),
            static_cast<int>(mode.dmPelsHeight)};
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
