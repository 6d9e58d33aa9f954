// SPDX-License-Identifier: GPL-3.0-or-later
// One request for a primary-screen size carried out around the kept layout
// (display_memory.h), for any backend that can keep one on its display:
// the stale record dropped, the layout before kept at the first change,
// put back whole when its size is asked for (or, when it cannot come back
// whole, the size at least), and forgotten once back. The backend says how
// its display's layout is read and changed and where the record lives;
// this file only orders those steps. Private to the layer.
#pragma once

#include <optional>

#include "platform/display_memory.h"
#include "platform/display_settings.h"

namespace platform {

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
