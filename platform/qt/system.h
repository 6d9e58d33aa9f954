// SPDX-License-Identifier: GPL-3.0-or-later
// What the system answers on Qt that the backend's table points at: the
// primary screen's size, and the display-mode change with the size kept on
// the display for a later run (X11 and XRandR; refused elsewhere).
#pragma once

#include <optional>
#include <utility>

#include "platform/display_settings.h"

namespace platform {

// The geometry of the toolkit's primary screen in physical pixels, whatever
// scale the toolkit draws at; 0 × 0 before the toolkit has started or when
// it has no screen.
std::pair<int, int> qt_screen_size();

LONG system_change_display(const DEVMODEA& mode, DWORD flags);
std::optional<std::pair<DWORD, DWORD>> system_kept_display_size();

}  // namespace platform
