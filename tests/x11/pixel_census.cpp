// Counts the pixels of a screenshot's rectangle by the kinds of colour the
// program paints with, so that a test script can judge a region: text in
// red or green, dark needle strokes, or a plain background. Usage:
//   pixel_census IMAGE X Y WIDTH HEIGHT
// prints one line "red R green G dark D light L total T". Antialiased text
// blends its colour into the white ground, so the kinds are bands of hue
// and lightness rather than exact colours.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Census {
  int red = 0, green = 0, dark = 0, light = 0, total = 0;
};

Census count(const QImage& image, QRect rect) {
  Census c;
  rect &= image.rect();
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      ++c.total;
      if (r >= 150 && r - g >= 80 && r - b >= 80)
        ++c.red;  // clRed and its blends into white
      else if (g >= 70 && g - r >= 40 && g - b >= 40)
        ++c.green;  // clGreen (0, 128, 0) and its blends
      else if (std::max({r, g, b}) <= 80)
        ++c.dark;
      else if (std::min({r, g, b}) >= 230)
        ++c.light;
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
  std::printf("red %d green %d dark %d light %d total %d\n", c.red, c.green,
              c.dark, c.light, c.total);
  return 0;
}
