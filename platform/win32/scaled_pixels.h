// SPDX-License-Identifier: GPL-3.0-or-later
// A picture made smaller for a window shown below its own size: each new
// pixel is the average of the source pixels it covers, weighted by how much
// of each it covers (a box filter), which keeps thin lines and the meters'
// scales readable where dropping pixels would lose them. Works on
// premultiplied 32-bit pixels (alpha in the top byte), so a transparent
// picture's edges blend as AlphaBlend expects. Pure arithmetic: no system
// calls, no enlarging.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// `pixels` is width × height, top row first; the result is
// new_width × new_height (each at least 1 and at most the source's).
std::vector<std::uint32_t> scale_down_premultiplied(
    const std::vector<std::uint32_t>& pixels, int width, int height,
    int new_width, int new_height);

}  // namespace platform
