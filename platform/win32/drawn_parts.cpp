// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/drawn_parts.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// Whether any pixel of the rows [top, bottom) and columns [left, right) is
// not clear.
bool holds_any(const std::vector<std::uint32_t>& pixels, int width, int left,
               int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row =
        pixels.data() + static_cast<std::size_t>(y) * width;
    if (std::any_of(row + left, row + right,
                    [](std::uint32_t px) { return px != 0; }))
      return true;
  }
  return false;
}

}  // namespace

std::vector<PicturePart> drawn_parts(const std::vector<std::uint32_t>& pixels,
                                     int width, int height, int block) {
  std::vector<PicturePart> parts;
  if (width <= 0 || height <= 0 || block <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * height)
    return parts;
  for (int top = 0; top < height; top += block) {
    const int bottom = std::min(top + block, height);
    // This row of blocks, neighbours joined.
    std::vector<PicturePart> row;
    for (int left = 0; left < width; left += block) {
      const int right = std::min(left + block, width);
      if (!holds_any(pixels, width, left, top, right, bottom)) continue;
      if (!row.empty() && row.back().right == left)
        row.back().right = right;
      else
        row.push_back({left, top, right, bottom});
    }
    // Each lengthens the part ending just above it with the same sides.
    for (const PicturePart& part : row) {
      const auto above =
          std::find_if(parts.begin(), parts.end(), [&](const PicturePart& p) {
            return p.bottom == top && p.left == part.left &&
                   p.right == part.right;
          });
      if (above != parts.end())
        above->bottom = bottom;
      else
        parts.push_back(part);
    }
  }
  return parts;
}

}  // namespace platform
