// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_mode.h"

#include <cstring>

#include "platform/display_settings.h"

void set_screen_mode(std::uint16_t width, std::uint16_t height) {
  using namespace platform;  // the display record and call, by Windows' names
  DEVMODEA mode;
  std::memset(&mode, 0, sizeof mode);
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  ChangeDisplaySettingsA(&mode, 0);
}
