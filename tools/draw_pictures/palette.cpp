// SPDX-License-Identifier: GPL-3.0-or-later
// Palette reduction: flattening over the matte, exact palettes and median cut.
#include "palette.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace {

// Coverage from which a pixel is kept. Below half, so that thin strokes and
// small type on a transparent ground keep their shape.
constexpr int opaque_from = 80;

// One distinct flattened colour and the number of pixels that have it. In the list the top byte of
// rgb is zero, so comparing two values orders them by red, then green, then blue.
struct ColourCount {
  QRgb rgb;
  int64_t count;
};

// Blends by alpha in whole numbers; adding 127 before dividing by 255 rounds to nearest. Black at
// alpha 128 over white gives (0 + 255 * 127 + 127) / 255 = 127 in each channel.
QRgb flatten(QRgb pixel, QRgb matte) {
  const int a = qAlpha(pixel);
  if (a == 255) return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
  auto mix = [a](int over, int under) {
    return (over * a + under * (255 - a) + 127) / 255;
  };
  return qRgb(mix(qRed(pixel), qRed(matte)), mix(qGreen(pixel), qGreen(matte)),
              mix(qBlue(pixel), qBlue(matte)));
}

int channel(QRgb c, int which) {
  return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// Squared distance with green weighted most and red least. It ignores alpha, so colours with and
// without the opaque top byte can be compared. 64 bits leave room for multiplying by pixel counts.
int64_t distance2(QRgb a, QRgb b) {
  const int64_t dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b),
                db = qBlue(a) - qBlue(b);
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// One box of the median cut: a range of the colour list.
struct Box {
  size_t begin, end;
};

// Mean weighted by pixel count, rounded to nearest. The box must not be empty, or total would be
// zero. A box of one colour returns exactly that colour.
QRgb box_mean(const std::vector<ColourCount>& colours, const Box& box) {
  int64_t sum[3] = {0, 0, 0}, total = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int ch = 0; ch < 3; ++ch)
      sum[ch] += channel(colours[i].rgb, ch) * colours[i].count;
    total += colours[i].count;
  }
  return qRgb(int((sum[0] + total / 2) / total),
              int((sum[1] + total / 2) / total),
              int((sum[2] + total / 2) / total));
}

int64_t box_error(const std::vector<ColourCount>& colours, const Box& box) {
  const QRgb mean = box_mean(colours, box);
  int64_t error = 0;
  for (size_t i = box.begin; i < box.end; ++i)
    error += distance2(colours[i].rgb, mean) * colours[i].count;
  return error;
}

// Splits the box at the count-weighted median of its widest channel.
std::pair<Box, Box> split(std::vector<ColourCount>& colours, const Box& box) {
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (size_t i = box.begin; i < box.end; ++i)
    for (int ch = 0; ch < 3; ++ch) {
      lo[ch] = std::min(lo[ch], channel(colours[i].rgb, ch));
      hi[ch] = std::max(hi[ch], channel(colours[i].rgb, ch));
    }
  int widest = 0;
  for (int ch = 1; ch < 3; ++ch)
    if (hi[ch] - lo[ch] > hi[widest] - lo[widest]) widest = ch;
  // Only this box's range is reordered, so the ranges of the other boxes stay valid. Ties in the
  // channel fall back to the whole colour, which makes the order fully determined.
  std::stable_sort(
      colours.begin() + long(box.begin), colours.begin() + long(box.end),
      [widest](const ColourCount& a, const ColourCount& b) {
        const int ca = channel(a.rgb, widest), cb = channel(b.rgb, widest);
        return ca != cb ? ca < cb : a.rgb < b.rgb;
      });
  int64_t total = 0;
  for (size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
  int64_t running = 0;
  size_t cut = box.begin + 1;
  // Stopping before the last colour leaves both halves non-empty, whatever the counts. Counts 10,
  // 1, 1 cut after the first colour (2 * 10 >= 12); counts 1, 1, 10 never reach half and cut
  // before the last.
  for (size_t i = box.begin; i + 1 < box.end; ++i) {
    running += colours[i].count;
    cut = i + 1;
    if (2 * running >= total) break;
  }
  return {Box{box.begin, cut}, Box{cut, box.end}};
}

// Repeatedly splits the box with the largest total error until there are enough boxes, then takes
// each box's mean. The list is a copy because split reorders it. errors runs parallel to boxes.
std::vector<QRgb> median_cut(std::vector<ColourCount> colours, int wanted) {
  std::vector<Box> boxes{Box{0, colours.size()}};
  std::vector<int64_t> errors{box_error(colours, boxes[0])};
  while (int(boxes.size()) < wanted) {
    // An index past the end means that no box can be split yet found; boxes of one colour are
    // passed over. On equal errors the earlier box wins.
    size_t worst = boxes.size();
    for (size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].end - boxes[i].begin > 1 &&
          (worst == boxes.size() || errors[i] > errors[worst]))
        worst = i;
    if (worst == boxes.size()) break;
    const auto [first, second] = split(colours, boxes[worst]);
    boxes[worst] = first;
    errors[worst] = box_error(colours, first);
    boxes.push_back(second);
    errors.push_back(box_error(colours, second));
  }
  std::vector<QRgb> palette;
  for (const Box& box : boxes) palette.push_back(box_mean(colours, box));
  return palette;
}

}  // namespace

IndexedPicture reduce_to_palette(const QImage& picture, bool transparent_ground,
                                 QRgb matte, int max_colours) {
  // Flattening multiplies by alpha itself, so it needs channels that are not premultiplied.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  IndexedPicture out;
  out.width = argb.width();
  out.height = argb.height();

  // Flatten every pixel; -1 marks a transparent one.
  std::vector<int64_t> flat(size_t(out.width) * size_t(out.height));
  std::unordered_map<QRgb, int64_t> counts;
  for (int y = 0; y < out.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < out.width; ++x) {
      const size_t at = size_t(y) * size_t(out.width) + size_t(x);
      if (transparent_ground && qAlpha(line[x]) < opaque_from) {
        flat[at] = -1;
        continue;
      }
      // Dropping the alpha byte leaves 24-bit keys, which can't collide with the -1 mark.
      const QRgb rgb = flatten(line[x], matte) & 0xffffffu;
      flat[at] = int64_t(rgb);
      ++counts[rgb];
    }
  }
  std::vector<ColourCount> colours;
  colours.reserve(counts.size());
  for (const auto& [rgb, count] : counts) colours.push_back({rgb, count});
  // The hash map's iteration order is unspecified; sorting makes palette and indices repeatable.
  std::sort(
      colours.begin(), colours.end(),
      [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

  // With a transparent ground one slot is set aside, so 256 leaves 255 for opaque colours.
  const int room = max_colours - (transparent_ground ? 1 : 0);
  std::vector<QRgb> palette;
  if (int(colours.size()) <= room) {
    for (const ColourCount& c : colours) palette.push_back(c.rgb);
  } else {
    palette = median_cut(colours, room);
  }

  if (transparent_ground) {
    out.transparent = 0;
    out.colours.push_back(qRgb(qRed(matte), qGreen(matte), qBlue(matte)));
  }
  // Opaque colours start at index 1 after a transparent slot, otherwise at 0.
  const int first = int(out.colours.size());
  for (QRgb c : palette) out.colours.push_back(0xff000000u | c);

  std::unordered_map<QRgb, uint8_t> nearest;
  // Each distinct colour is matched once, against the whole palette, since another box's mean may
  // be closer than its own. Under an exact palette the distance is 0 and the colour maps to
  // itself. The index fits a byte as long as max_colours is at most 256.
  for (const ColourCount& c : colours) {
    int best = 0;
    int64_t best_distance = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
      const int64_t d = distance2(c.rgb, palette[i]);
      if (d < best_distance) best_distance = d, best = int(i);
    }
    nearest[c.rgb] = uint8_t(first + best);
  }
  out.pixels.resize(flat.size());
  // Every non-negative entry was counted above, so at() finds it; -1 occurs only when the
  // transparent slot exists.
  for (size_t i = 0; i < flat.size(); ++i)
    out.pixels[i] =
        flat[i] < 0 ? uint8_t(out.transparent) : nearest.at(QRgb(flat[i]));
  return out;
}

QImage to_image(const IndexedPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      // Held as int so that a transparent value of -1 matches no pixel and the picture comes back
      // fully opaque.
      const int index =
          picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
      line[x] =
          index == picture.transparent ? 0u : picture.colours[size_t(index)];
    }
  }
  return image;
}
