// SPDX-License-Identifier: GPL-3.0-or-later
// The primary screen's size as the system reports it now: from the toolkit
// on X11, from the system metrics on Windows. TScreen asks this unless a
// test has put its own size in place.
#pragma once

#include <utility>

namespace platform {
std::pair<int, int> system_screen_size();
}  // namespace platform
