// SPDX-License-Identifier: GPL-3.0-or-later
// Where the X11 backend keeps the layout before the program's first change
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
// written. The two-value size an older build kept says nothing of the
// other outputs nor of whether it still holds: it is deleted unread.
std::optional<KeptLayout> read_kept_layout(Display* display);
void write_kept_layout(Display* display, const KeptLayout& kept);
void forget_kept_layout(Display* display);

}  // namespace platform
