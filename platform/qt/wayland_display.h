// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the Wayland display named by WAYLAND_DISPLAY can be reached, and
// whether the toolkit's Wayland plugin is installed, so that the toolkit is
// only asked to start on Wayland where it can (it ends the process
// otherwise). Nothing else of Wayland is used by the layer: the window goes
// through the toolkit, and there is no display-mode call. Private to the
// layer.
#pragma once

namespace platform {

// True when WAYLAND_DISPLAY names a socket (absolute, or in
// XDG_RUNTIME_DIR) that a client can connect to.
bool wayland_display_reachable();

// True when one of the toolkit's plugin folders holds a Wayland platform
// plugin (Debian's qt6-wayland). Asked before the toolkit starts.
bool wayland_plugin_installed();

}  // namespace platform
