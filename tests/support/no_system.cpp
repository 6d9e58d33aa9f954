// SPDX-License-Identifier: GPL-3.0-or-later
// The system as the suites that need no toolkit see it: no display at all.
// The screen reports 0 × 0, every display change is refused as a mode the
// display does not list, and nothing is kept on the display. These suites
// link the toolkit-free layer with this in place of a backend; a suite
// that wants answers of its own installs them through the layer's seams
// (set_display_backend, set_screen_size_override).
#include "platform/display_settings.h"
#include "platform/system_screen.h"

std::pair<int, int> platform::system_screen_size() { return {0, 0}; }

platform::LONG platform::system_change_display(const DEVMODEA&, DWORD) {
  return DISP_CHANGE_BADMODE;
}

std::optional<std::pair<platform::DWORD, platform::DWORD>>
platform::system_kept_display_size() {
  return std::nullopt;
}
