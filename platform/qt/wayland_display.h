// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the Wayland display named by WAYLAND_DISPLAY can be reached, so
// that the toolkit's Wayland plugin is only asked to start where it can
// (it ends the process otherwise). Nothing else of Wayland is used by the
// layer: the window goes through the toolkit, and there is no display-mode
// call. Private to the layer.
#pragma once

namespace platform {

// True when WAYLAND_DISPLAY names a socket (absolute, or in
// XDG_RUNTIME_DIR) that a client can connect to.
bool wayland_display_reachable();

}  // namespace platform
