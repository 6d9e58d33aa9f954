// SPDX-License-Identifier: GPL-3.0-or-later
// What the page answers of its screen and display, which the backend's
// table points at (display.cpp): the viewport as the screen, and a
// display whose mode is never changed. Private to the web backend.
#pragma once

#include <optional>
#include <utility>

#include "platform/display_settings.h"

namespace platform {

// The page's screen: its viewport, in CSS pixels.
std::pair<int, int> viewport_size();

// Every display change refused; no size kept for a later start.
LONG page_change_display(const DEVMODEA& mode, DWORD flags);
std::optional<std::pair<DWORD, DWORD>> page_kept_display_size();

}  // namespace platform
