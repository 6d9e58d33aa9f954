// SPDX-License-Identifier: GPL-3.0-or-later
// The display's size before this program first changed it, kept on the
// display itself while the program's size is in force, so that a start
// after a run that could not ask for it back (killed, or cut off from its
// display) still finds the true size. These are the decisions alone: what a
// start records, when the size is kept and when it is forgotten, and what
// a kept value read back is worth. Where it is kept (a property of the X
// root window) is the backend's business.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "platform/display_settings.h"

namespace platform {

using DisplaySize = std::pair<DWORD, DWORD>;

// The size a start records as the one to ask for at the end: the kept size
// when an earlier run left one, otherwise the size in force now.
DisplaySize size_to_record(std::optional<DisplaySize> kept, DisplaySize now);

// What happens to the kept size around one change of the display from `now`
// to `wanted` (a size the display lists).
struct KeptSizeStep {
  std::optional<DisplaySize> keep;  // to keep before the change, if any
  bool forget = false;              // to forget once the display is `wanted`
};
KeptSizeStep kept_size_step(std::optional<DisplaySize> kept, DisplaySize now,
                            DisplaySize wanted);

// A kept size read back from the display: two values, width and height,
// each a 16-bit pixel count above zero (the program records 16 bits);
// anything else is no size at all.
std::optional<DisplaySize> kept_size_from_values(const long* values,
                                                 std::size_t count);

}  // namespace platform
