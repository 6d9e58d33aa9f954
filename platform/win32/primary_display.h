// SPDX-License-Identifier: GPL-3.0-or-later
// The primary display's device name on Windows ("\\.\DISPLAY1" and the
// like): the one display whose mode the program reads, changes and asks
// back. Other displays, their modes and their places, are not this file's.
#pragma once

#include <string>

namespace platform {

// The display device the system marks primary, looked up anew at each call
// (the teacher may make another display primary while the program runs).
// Empty when the system lists none as primary.
std::string primary_display_name();

// The name as the display calls take it: none (the system's default
// display, which is the primary) when there is no name.
inline const char* display_name_for_calls(const std::string& name) {
  return name.empty() ? nullptr : name.c_str();
}

}  // namespace platform
