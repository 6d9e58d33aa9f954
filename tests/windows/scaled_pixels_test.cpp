// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures made smaller for a window shown below its own size: each new
// pixel the covered source pixels' average, weighted by cover, on
// premultiplied pixels.
#include "platform/win32/scaled_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

struct Case {
  const char* what;
  Pixels source;
  int width, height, new_width, new_height;
  Pixels expected;
};

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kClear = 0x00000000;

TEST(ScaledPixels, AveragesWhatEachNewPixelCovers) {
  const Case cases[] = {
      {"the same size is the same picture",
       {kRed, kBlack, kWhite, kClear},
       2,
       2,
       2,
       2,
       {kRed, kBlack, kWhite, kClear}},
      {"one colour stays that colour at a fractional scale",
       Pixels(16, 0xFF336699), 4, 4, 3, 3, Pixels(9, 0xFF336699)},
      {"two pixels into one: their mean",
       {kWhite, kBlack},
       2,
       1,
       1,
       1,
       {0xFF808080}},
      // Nearest pixels would keep or drop the line whole; a third of each
      // new pixel is the line.
      {"a one-pixel line is kept, lighter, in both pixels it falls into",
       {kWhite, kBlack, kWhite},
       3,
       1,
       2,
       1,
       {0xFFAAAAAA, 0xFFAAAAAA}},
      {"an opaque pixel next to a clear one: half covered, premultiplied",
       {kRed, kClear},
       2,
       1,
       1,
       1,
       {0x80800000}},
      {"rows as columns", {kWhite, kBlack}, 1, 2, 1, 1, {0xFF808080}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::scale_down_premultiplied(c.source, c.width, c.height,
                                                 c.new_width, c.new_height),
              c.expected)
        << c.what;
  }
}

}  // namespace
