// SPDX-License-Identifier: GPL-3.0-or-later
// The display system this run uses (display_system.h): decided once, when
// the application starts, told to the toolkit (QT_QPA_PLATFORM) so that it
// takes the same, and asked by every part of the backend that would call
// X11, so that a run on Wayland makes no X11 call at all. Private to the
// layer.
#pragma once

#include "platform/display_system.h"

namespace platform {

// Gathers what the session offers, decides, tells the toolkit and keeps
// the answer. Asks no X server anything.
DisplaySystem decide_display_system();

// The decision, once made; kNone before (the suites that start the toolkit
// themselves, on its offscreen platform, never decide).
DisplaySystem display_system_in_use();

inline bool x11_in_use() {
  return display_system_in_use() == DisplaySystem::kX11;
}

}  // namespace platform
