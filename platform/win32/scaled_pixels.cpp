// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/scaled_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

// How much of each source pixel along one axis falls into each new pixel:
// for new pixel i, the first source pixel and the weights from there on.
struct Span {
  int first = 0;
  std::vector<double> weights;
};

// Going from 5 pixels to 2, step is 2.5: new pixel 0 starts at 0 with weights 0.4, 0.4, 0.2, and
// new pixel 1 starts at 2 with 0.2, 0.4, 0.4. Source pixel 2 is shared, and each span's weights
// add up to 1 apart from rounding.
std::vector<Span> spans(int size, int new_size) {
  std::vector<Span> out(static_cast<std::size_t>(new_size));
  const double step = static_cast<double>(size) / new_size;
  for (int i = 0; i < new_size; ++i) {
    const double from = i * step;
    // The cap keeps a rounded-up product from reaching past the last source pixel.
    const double to = std::min<double>(size, (i + 1) * step);
    Span& s = out[static_cast<std::size_t>(i)];
    s.first = static_cast<int>(std::floor(from));
    for (int k = s.first; k < size && k < to; ++k) {
      const double cover =
          std::min<double>(k + 1, to) - std::max<double>(k, from);
      s.weights.push_back(cover / step);
    }
  }
  return out;
}

}  // namespace

std::vector<std::uint32_t> scale_down_premultiplied(
    const std::vector<std::uint32_t>& pixels, int width, int height,
    int new_width, int new_height) {
  // Width and height must be at least 1, since std::clamp needs its lower bound not above its
  // upper one.
  new_width = std::clamp(new_width, 1, width);
  new_height = std::clamp(new_height, 1, height);
  const std::vector<Span> columns = spans(width, new_width);
  const std::vector<Span> rows = spans(height, new_height);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(new_width) *
                                 static_cast<std::size_t>(new_height));
  for (int y = 0; y < new_height; ++y) {
    const Span& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < new_width; ++x) {
      const Span& column = columns[static_cast<std::size_t>(x)];
      double sum[4] = {0, 0, 0, 0};
      for (std::size_t j = 0; j < row.weights.size(); ++j) {
        const std::size_t line = static_cast<std::size_t>(row.first) + j;
        for (std::size_t i = 0; i < column.weights.size(); ++i) {
          const std::uint32_t px =
              pixels[line * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(column.first) + i];
          // The two axes are independent, so a source pixel's share of the area is the product of
          // its row and column weights.
          const double w = row.weights[j] * column.weights[i];
          // Alpha is averaged like the colours: an opaque white and a clear pixel in equal parts
          // give 127.5, rounded to 128, in all four bytes. Shared weights and rounding keep each
          // colour no higher than alpha if the source pixels do.
          for (int c = 0; c < 4; ++c)
            sum[c] += w * static_cast<double>((px >> (8 * c)) & 0xFFu);
        }
      }
      std::uint32_t px = 0;
      for (int c = 0; c < 4; ++c) {
        const auto v = static_cast<std::uint32_t>(
            std::clamp(std::lround(sum[c]), 0L, 255L));
        px |= v << (8 * c);
      }
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(new_width) +
          static_cast<std::size_t>(x)] = px;
    }
  }
  return out;
}

}  // namespace platform
