// SPDX-License-Identifier: GPL-3.0-or-later
// What the system answers on Windows that the backend's table points at:
// the primary screen's size (screen_metrics.cpp), and the display-mode
// change with the size kept for a later run (display_mode.cpp). Nothing
// here draws or makes a window.
#pragma once

#include <optional>
#include <utility>

#include "platform/display_settings.h"

namespace platform {

// The primary display's mode in force, in the display's own pixels.
std::pair<int, int> system_screen_size();

LONG system_change_display(const DEVMODEA& mode, DWORD flags);
std::optional<std::pair<DWORD, DWORD>> system_kept_display_size();

}  // namespace platform
