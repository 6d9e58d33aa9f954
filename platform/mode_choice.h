// SPDX-License-Identifier: GPL-3.0-or-later
// Which of an output's listed modes gives it a size: the one at the refresh
// rate the output has now, else the one at 60 Hz, else the one nearest to
// 60 Hz; the listed order breaks a tie. Rates are compared to the
// hundredth of a hertz, as the system shows them. A pure decision: the list
// comes from the backend (XRandR's modes on X11); what is done with the
// choice is display_memory.h's and the backend's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display_layout.h"

namespace platform {

struct ListedMode {
  unsigned long id = 0;
  DisplaySize size{0, 0};
  std::uint32_t millihertz = 0;  // refresh rate; 0 when unknown
  bool operator==(const ListedMode&) const = default;
};

// The mode of `size` to take when the output runs at `millihertz` now;
// nothing when no listed mode has that size.
std::optional<ListedMode> choose_mode(const std::vector<ListedMode>& listed,
                                      DisplaySize size,
                                      std::uint32_t millihertz);

// The mode to put back: the very mode when it is still listed, else the
// one choose_mode takes for its size and rate.
std::optional<ListedMode> mode_to_put_back(
    const std::vector<ListedMode>& listed, const ListedMode& before);

}  // namespace platform
