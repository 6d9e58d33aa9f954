// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own change to the display, kept on the display itself
// while it is in force, so that it can be undone, and only it: at the
// close, or at the next start after a run that could not undo it (killed,
// or cut off from its display). What is kept is which output the program
// changed, the mode it had and the mode the program gave it. Undoing puts
// that output's mode back (its size and its exact refresh rate) only while
// the output still shows the program's mode; every other output, its mode,
// place and rotation, and which output is primary, stay as they are then:
// those are other people's changes.
//
// These are the decisions alone: what a request keeps, undoes or forgets,
// and what a kept record read back is worth. Where it is kept (a property
// of the X root window) and how a mode is put in place are the backend's.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/display_layout.h"
#include "platform/mode_choice.h"

namespace platform {

// The size a start records as the one to ask for at the end: the kept size
// when an earlier run left one that still holds, otherwise the size in
// force now.
DisplaySize size_to_record(std::optional<DisplaySize> kept, DisplaySize now);

// The program's change: the output, its mode before and the mode set.
struct KeptChange {
  unsigned long output = 0;
  ListedMode before;
  ListedMode set;
  bool operator==(const KeptChange&) const = default;
};

// What a request does with a kept change, given the mode the changed
// output shows now (nothing when it is off or gone) and whether it is
// still the primary output.
struct KeptStep {
  bool undo = false;      // put the output's mode before back
  bool forget = false;    // delete the record (once the undo is done)
  bool answered = false;  // nothing more to do for this request
  bool operator==(const KeptStep&) const = default;
};
KeptStep kept_step(const KeptChange& kept,
                   std::optional<unsigned long> mode_now, bool still_primary,
                   DisplaySize wanted);

// With nothing kept: whether a request changes the primary output's mode.
// Not when the primary already has that size (its refresh rate is kept),
// nor when the request asks back the size an earlier request of this run
// found in force and left alone: the program changed nothing to undo.
bool change_needed(std::optional<DisplaySize> primary_now, DisplaySize wanted,
                   std::optional<DisplaySize> left_alone);

// The kept change as the numbers stored on the display, and back: a
// version, the output, then the mode before and the mode set (id, width,
// height, millihertz each). Anything this program could not have written
// is nothing.
std::vector<long> kept_change_values(const KeptChange& kept);
std::optional<KeptChange> kept_change_from_values(const long* values,
                                                  std::size_t count);

// A kept size read back from a system that keeps only a size (Windows'
// registry): two values, width and height, each a 16-bit pixel count
// above zero; anything else is no size at all.
std::optional<DisplaySize> kept_size_from_values(const long* values,
                                                 std::size_t count);

}  // namespace platform
