// SPDX-License-Identifier: GPL-3.0-or-later
// One program per Wayland desktop, without X11: the first copy holds a
// lock on a file of the user's runtime folder named after the compositor's
// socket, for as long as the process lives (the system lets go of it
// however the process ends, SIGKILL included). A Wayland client cannot
// raise another's window, so a second start says, in a message box and on
// stderr, that the lab is already open, and ends. Without a runtime folder
// there is no lock, and every start opens its window. Private to the layer.
#pragma once

namespace platform {

// True, after telling the user, when another copy holds the lock; false
// when this copy now holds it (or there is nothing to lock).
bool wayland_show_running_copy();

}  // namespace platform
