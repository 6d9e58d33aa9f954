// SPDX-License-Identifier: GPL-3.0-or-later
// The display as a page sees it: its screen is the viewport, and a page can
// never change the display's mode, so every request is refused (after the
// layer's front has recorded it) and nothing is kept for a later start.
#include "platform/display_settings.h"

platform::LONG platform::system_change_display(const DEVMODEA&, DWORD) {
  return DISP_CHANGE_FAILED;
}

std::optional<std::pair<platform::DWORD, platform::DWORD>>
platform::system_kept_display_size() {
  return std::nullopt;
}
