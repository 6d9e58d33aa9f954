// SPDX-License-Identifier: GPL-3.0-or-later
// The display as it was before this program first changed it, kept on the
// display itself while the program's change is in force, so that a start
// after a run that could not put it back (killed, or cut off from its
// display) still finds the true layout. These are the decisions alone:
// what a start records, when the layout is kept, put back or forgotten,
// when a kept layout no longer holds, and what a kept value read back is
// worth. Where it is kept (a property of the X root window) and how a
// layout is put in place are the backend's business.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/display_layout.h"

namespace platform {

// The size a start records as the one to ask for at the end: the kept size
// when an earlier run left one, otherwise the size in force now.
DisplaySize size_to_record(std::optional<DisplaySize> kept, DisplaySize now);

// What is kept: the layout before the first change, and the primary
// screen's size that the program's last change left.
struct KeptLayout {
  DisplayLayout before;
  DisplaySize set{0, 0};
  bool operator==(const KeptLayout&) const = default;
};

// A kept layout holds while the primary screen is still at the size the
// program left: anyone else's change since (by hand, by another program,
// after this one was killed) makes it stale, and the display's own state
// wins over it.
bool kept_layout_holds(const KeptLayout& kept,
                       std::optional<DisplaySize> primary_now);

// What happens around one request to give the primary screen `wanted`
// (a size it lists), with the display at `now`.
struct LayoutStep {
  bool drop = false;               // the kept layout is stale: delete it
  std::optional<KeptLayout> keep;  // to keep before the change
  bool restore = false;  // put the kept layout back whole, not one mode
  bool forget = false;   // delete the kept layout once the change is done
};
LayoutStep layout_step(const std::optional<KeptLayout>& kept,
                       const DisplayLayout& now, DisplaySize wanted);

// The kept layout as the numbers stored on the display, and back: a
// version, the size the program set, then the layout (display_layout.h).
// Anything this program could not have written is nothing.
std::vector<long> kept_layout_values(const KeptLayout& kept);
std::optional<KeptLayout> kept_layout_from_values(const long* values,
                                                  std::size_t count);

// A kept size read back from a system that keeps only a size (Windows'
// registry): two values, width and height, each a 16-bit pixel count
// above zero; anything else is no size at all.
std::optional<DisplaySize> kept_size_from_values(const long* values,
                                                 std::size_t count);

}  // namespace platform
