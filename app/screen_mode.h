// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the system for a primary-display size: a dynamic change, not stored
// in the user's settings. The answer is not examined: a refused change
// leaves the display as it was, and the program goes on.
#pragma once

#include <cstdint>

void set_screen_mode(std::uint16_t width, std::uint16_t height);
