// SPDX-License-Identifier: GPL-3.0-or-later
// The areas of a picture that are drawn: every pixel that is not clear
// inside exactly one of them, clear blocks left out, opaque ones apart,
// neighbours joined.
#include "platform/win32/drawn_areas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace platform {

// As a failure shows it.
void PrintTo(const PictureArea& p, std::ostream* out) {
  *out << "{" << p.left << ", " << p.top << ", " << p.right << ", " << p.bottom
       << (p.opaque ? ", opaque}" : "}");
}

}  // namespace platform

namespace {

using platform::drawn_areas;
using platform::PictureArea;
using Areas = std::vector<PictureArea>;

// A width × height clear picture with the given pixels set.
std::vector<std::uint32_t> picture(
    int width, int height, const std::vector<std::pair<int, int>>& set = {},
    std::uint32_t colour = 0xFFFF0000) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (auto [x, y] : set)
    pixels[static_cast<std::size_t>(y) * width + x] = colour;
  return pixels;
}

TEST(DrawnAreas, LeavesOutClearBlocksAndJoinsTheRest) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> pixels;
    int width, height, block;
    Areas expected;
  };
  constexpr std::uint32_t kFaint = 0x01000000;
  const Case cases[] = {
      {"a clear picture has nothing to draw", picture(70, 40), 70, 40, 32, {}},
      {"an opaque picture is one opaque area, its edge blocks cut to it",
       std::vector<std::uint32_t>(70 * 40, 0xFF123456),
       70,
       40,
       32,
       {{0, 0, 70, 40, true}}},
      {"one pixel: its block, not opaque",
       picture(100, 10, {{40, 5}}),
       100,
       10,
       32,
       {{32, 0, 64, 10, false}}},
      {"a faint pixel is drawn",
       picture(8, 8, {{7, 7}}, kFaint),
       8,
       8,
       4,
       {{4, 4, 8, 8, false}}},
      // AlphaBlend adds a source's colour whatever its alpha.
      {"a colour with no alpha is drawn",
       picture(8, 8, {{0, 0}}, 0x00000001),
       8,
       8,
       4,
       {{0, 0, 4, 4, false}}},
      {"a line down the picture: one area, its blocks' width",
       picture(64, 96, {{5, 0}, {5, 40}, {5, 95}}),
       64,
       96,
       32,
       {{0, 0, 32, 96, false}}},
      {"a line across, with a gap: two areas",
       picture(128, 8, {{0, 1}, {40, 1}, {120, 1}}),
       128,
       8,
       32,
       {{0, 0, 64, 8, false}, {96, 0, 128, 8, false}}},
      {"rows of other sides are not joined",
       picture(64, 64, {{0, 0}, {0, 32}, {32, 32}}),
       64,
       64,
       32,
       {{0, 0, 32, 32, false}, {0, 32, 64, 64, false}}},
      {"an area joined down past a row whose other areas differ",
       picture(96, 96, {{0, 0}, {0, 40}, {70, 40}, {0, 80}}),
       96,
       96,
       32,
       {{0, 0, 32, 96, false}, {64, 32, 96, 64, false}}},
      // Opaque but for one faint pixel in the last block of the top row.
      {"opaque blocks and the others are areas of their own",
       [] {
         auto pixels = std::vector<std::uint32_t>(12 * 8, 0xFF00FF00);
         pixels[11] = kFaint;
         return pixels;
       }(),
       12,
       8,
       4,
       {{0, 0, 8, 4, true}, {8, 0, 12, 4, false}, {0, 4, 12, 8, true}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drawn_areas(c.pixels, c.width, c.height, c.block), c.expected)
        << c.what;
}

// Scattered pixels, some opaque, on opaque or clear pictures of sizes that
// are no multiple of a block: every pixel that is not clear lies in exactly
// one area, every area lies inside the picture, and an opaque area holds
// opaque pixels alone.
TEST(DrawnAreas, CoverEveryPixelOnceWithinThePicture) {
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    const int width = 1 + static_cast<int>(random() % 150);
    const int height = 1 + static_cast<int>(random() % 150);
    const std::uint32_t ground = round % 2 ? 0xFF808080 : 0;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height,
                                      ground);
    for (auto& px : pixels) {
      if (random() % 200 == 0) px = static_cast<std::uint32_t>(random()) | 1u;
      if (random() % 200 == 0) px = 0;
    }
    const Areas areas = drawn_areas(pixels, width, height, 16);
    std::vector<int> covered(pixels.size());
    for (const PictureArea& p : areas) {
      ASSERT_TRUE(0 <= p.left && p.left < p.right && p.right <= width &&
                  0 <= p.top && p.top < p.bottom && p.bottom <= height)
          << width << " × " << height;
      for (int y = p.top; y < p.bottom; ++y)
        for (int x = p.left; x < p.right; ++x) {
          const std::size_t i = static_cast<std::size_t>(y) * width + x;
          ++covered[i];
          if (p.opaque) {
            EXPECT_EQ(pixels[i] >> 24, 0xFFu) << "pixel " << i << " copied";
          }
        }
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      EXPECT_LE(covered[i], 1) << "pixel " << i << " in two areas";
      if (pixels[i]) {
        EXPECT_EQ(covered[i], 1) << "pixel " << i << " left out";
      }
    }
  }
}

}  // namespace
