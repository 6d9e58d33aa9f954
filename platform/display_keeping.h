// SPDX-License-Identifier: GPL-3.0-or-later
// One request for a primary-screen size carried out around a kept layout,
// for a backend that keeps the whole layout before its change (Windows,
// where the change is one call for the primary display):
// the stale record dropped, the layout before kept at the first change,
// put back whole when its size is asked for (or, when it cannot come back
// whole, the size at least), and forgotten once back. The backend says how
// its display's layout is read and changed and where the record lives;
// this file only orders those steps. Private to the layer.
#pragma once

#include <optional>

#include "platform/display_layout.h"
#include "platform/display_settings.h"

namespace platform {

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
  // The display is to be changed at all: not when the primary screen is
  // already at the size wanted and no record says otherwise, where a mode
  // set would change nothing but cost a flicker and tens of milliseconds.
  bool change = true;
};
LayoutStep layout_step(const std::optional<KeptLayout>& kept,
                       const DisplayLayout& now, DisplaySize wanted);

// What a backend offers the flow below.
class DisplayKeeper {
 public:
  virtual ~DisplayKeeper() = default;
  // The display's layout now; nothing when it cannot be read.
  virtual std::optional<DisplayLayout> read_layout() = 0;
  // The record kept on the display, if there is one this program wrote;
  // `now` is the layout in force (where the record can only be found by
  // what it holds).
  virtual std::optional<KeptLayout> read_kept(const DisplayLayout& now) = 0;
  virtual void write_kept(const KeptLayout& kept) = 0;
  virtual void forget_kept() = 0;
  // `now` with the primary screen at `wanted`, the others as they are;
  // nothing when the primary lists no mode of that size.
  virtual std::optional<DisplayLayout> with_primary_size(
      const DisplayLayout& now, DisplaySize wanted) = 0;
  // Puts `target` in place; false when the system refused any of it.
  virtual bool apply(const DisplayLayout& now, const DisplayLayout& target) = 0;
};

// Carries out one request for `wanted`; the answer in ChangeDisplaySettings'
// terms.
LONG change_primary_size(DisplayKeeper& keeper, DisplaySize wanted);

// The primary screen's size in the kept layout, if one is kept and still
// holds; a record that no longer holds is forgotten.
std::optional<DisplaySize> kept_primary_size(DisplayKeeper& keeper);

}  // namespace platform
