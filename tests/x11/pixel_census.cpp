// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the pixels of a screenshot's rectangle by the colours the program
// paints text and needles with, so that a test script can judge a region:
// text in red, green or maroon, dark strokes. Usage:
//   pixel_census IMAGE X Y WIDTH HEIGHT
// prints one line "red R green G dark D maroon M total T". Antialiased
// text blends its colour into the ground; only pixels close to the pure
// colour are counted, so the blends at the edges of strokes count as none.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Census {
  int red = 0, green = 0, dark = 0, maroon = 0, total = 0;
};

Census count(const QImage& image, QRect rect) {
  Census c;
  rect &= image.rect();
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      ++c.total;
      if (r >= 200 && g <= 90 && b <= 90)
        ++c.red;  // clRed (255, 0, 0)
      else if (g >= 100 && g <= 170 && r <= 70 && b <= 70)
        ++c.green;  // clGreen (0, 128, 0)
      else if (r >= 100 && r <= 170 && g <= 60 && b <= 60)
        ++c.maroon;  // clMaroon (128, 0, 0)
      else if (std::max({r, g, b}) <= 80)
        ++c.dark;  // clBlack text, needles
    }
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: pixel_census IMAGE X Y WIDTH HEIGHT\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "pixel_census: cannot read %s\n", argv[1]);
    return 1;
  }
  const QRect rect(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                   std::atoi(argv[5]));
  const Census c = count(image, rect);
  std::printf("red %d green %d dark %d maroon %d total %d\n", c.red, c.green,
              c.dark, c.maroon, c.total);
  return 0;
}
