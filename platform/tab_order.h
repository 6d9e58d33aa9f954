// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which Tab walks a parent's windowed children, the same for
// both backends: by tab order, controls without one after those with one,
// each group in creation order. Each backend walks it depth first and
// keeps only the controls that can take the focus there.
#pragma once

#include <vector>

#include "platform/control.h"

namespace platform {
std::vector<const TWinControl*> windowed_in_tab_order(
    const TWinControl& parent);
}  // namespace platform
