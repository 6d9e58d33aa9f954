// Every built-in picture decodes through the layer at its size, with a
// transparent colour exactly where the window needs one.
#include <gtest/gtest.h>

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
    const bool any_clear = std::any_of(px.begin(), px.end(), [](auto p) {
      return (p >> 24) == 0;
    });
    EXPECT_EQ(any_clear, c.transparent) << c.file;
  }
}

}  // namespace
