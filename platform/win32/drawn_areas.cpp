// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/drawn_areas.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// Cuts a picture into square blocks, sorts each by its pixels and joins blocks of one kind into
// rectangles, first along a row of blocks, then downwards. block_at judges a single block;
// drawn_areas drops the clear ones, gathers the rest into runs and matches each finished run
// against the areas found so far. Rows must be taken from the top down, as an area can grow only
// while its bottom edge is the current row's top.
enum class Block { Clear, Opaque, Mixed };

// What the rows [top, bottom) and columns [left, right) hold.
Block block_at(const std::vector<std::uint32_t>& pixels, int width, int left,
               int top, int right, int bottom) {
  bool any = false;
  bool opaque = true;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row =
        pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = left; x < right; ++x) {
      any = any || row[x] != 0;
      opaque = opaque && (row[x] >> 24) == 0xFF;
    }
  }
  // An opaque block sets both flags, so opaque is asked first; 255 opaque pixels and one clear one
  // make a Mixed block.
  return opaque ? Block::Opaque : any ? Block::Mixed : Block::Clear;
}

}  // namespace

std::vector<PictureArea> drawn_areas(const std::vector<std::uint32_t>& pixels,
                                     int width, int height, int block) {
  std::vector<PictureArea> areas;
  if (width <= 0 || height <= 0 || block <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * height)
    return areas;
  for (int top = 0; top < height; top += block) {
    // The last row is cut at the picture's edge: a height of 40 in blocks of 16 gives 0 to 16, 16
    // to 32 and 32 to 40.
    const int bottom = std::min(top + block, height);
    // This row of blocks, neighbours of one kind joined.
    std::vector<PictureArea> row;
    for (int left = 0; left < width; left += block) {
      const int right = std::min(left + block, width);
      const Block kind = block_at(pixels, width, left, top, right, bottom);
      if (kind == Block::Clear) continue;
      const bool opaque = kind == Block::Opaque;
      if (!row.empty() && row.back().right == left &&
          row.back().opaque == opaque)
        row.back().right = right;
      else
        row.push_back({left, top, right, bottom, opaque});
    }
    // Each lengthens the area of its kind ending just above it with the
    // same sides.
    for (const PictureArea& area : row) {
      // Both sides must agree: a run from 0 to 32 under an area from 0 to 48 starts an area of its
      // own.
      const auto above =
          std::find_if(areas.begin(), areas.end(), [&](const PictureArea& p) {
            return p.bottom == top && p.left == area.left &&
                   p.right == area.right && p.opaque == area.opaque;
          });
      if (above != areas.end())
        above->bottom = bottom;
      else
        areas.push_back(area);
    }
  }
  return areas;
}

}  // namespace platform
