// SPDX-License-Identifier: GPL-3.0-or-later
// Where the X11 backend keeps the program's change to the display
// (display_memory.h): a property of the root window, which lives as long
// as the server, so one record serves every client of the display and
// outlives a run that was killed. Reading, writing and deleting it, on one
// of the layer's own connections; the decisions are display_memory's.
// Private to the layer.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "platform/display_memory.h"

namespace platform {

// The kept record, if the root window holds one this program could have
// written. What older builds kept (a size alone, or a whole layout to put
// back over everyone else's changes) is deleted unread.
std::optional<KeptChange> read_kept_change(Display* display);
void write_kept_change(Display* display, const KeptChange& kept);
void forget_kept_change(Display* display);

}  // namespace platform
