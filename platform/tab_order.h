// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which Tab walks a parent's windowed children, the same for
// both backends: by tab order, controls without one after those with one,
// each group in creation order. Each backend walks it depth first and
// keeps only the controls that can take the focus there.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/control.h"

namespace platform {
std::vector<const TWinControl*> windowed_in_tab_order(
    const TWinControl& parent);

// Where Tab (Shift+Tab with `back`) goes from `current` in a focus chain
// that is not empty: to the next (previous) control, round the end; from
// outside the chain (the window itself), to the first (last).
template <class T>
const T& next_in_chain(const std::vector<T>& chain, const T& current,
                       bool back) {
  const auto n = static_cast<std::ptrdiff_t>(chain.size());
  std::ptrdiff_t at = back ? n - 1 : 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    if (chain[static_cast<std::size_t>(i)] == current) {
      at = (i + (back ? n - 1 : 1)) % n;
      break;
    }
  }
  return chain[static_cast<std::size_t>(at)];
}
}  // namespace platform
