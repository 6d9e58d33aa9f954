// Every built-in picture decodes through the layer at its size, with a
// transparent colour exactly where the window needs one.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/picture.h"
#include "tests/expected_pictures.h"

namespace {

TEST(BuiltInPictures, DecodeAtTheirSizesWithTheirTransparency) {
  for (const auto& c : kExpectedPictures) {
    const TPicture picture = TPicture::BuiltIn(c.file);
    ASSERT_FALSE(picture.Empty()) << c.file;
    EXPECT_EQ(picture.Width(), c.width) << c.file;
    EXPECT_EQ(picture.Height(), c.height) << c.file;
    EXPECT_EQ(picture.HasTransparency(), c.transparent) << c.file;
    // A transparent picture really lets something through, and an opaque
    // one covers every pixel.
    const auto& px = picture.Image()->argb;
    const bool any_clear = std::any_of(px.begin(), px.end(),
                                       [](auto p) { return (p >> 24) == 0; });
    EXPECT_EQ(any_clear, c.transparent) << c.file;
  }
}

// The window shows the GIF of the icon; the desktop entry installs the PNG.
TEST(BuiltInPictures, TheWindowsIconIsTheInstalledIcon) {
  const DecodedImage* gif = TPicture::BuiltIn("icon.gif").Image();
  const QImage png = QImage(QStringLiteral(":/pictures/icon.png"), "PNG")
                         .convertToFormat(QImage::Format_ARGB32);
  ASSERT_TRUE(gif);
  ASSERT_EQ(QSize(gif->width, gif->height), png.size());
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) {
      const QRgb want = png.pixel(x, y);
      const std::uint32_t got =
          gif->argb[static_cast<std::size_t>(y * gif->width + x)];
      EXPECT_EQ(qAlpha(want) == 0 ? 0u : want, got) << x << "," << y;
    }
}

}  // namespace
