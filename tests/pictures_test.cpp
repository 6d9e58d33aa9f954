// Every built-in picture decodes through the layer at its size, with a
// transparent colour exactly where the window needs one; bad bytes fail
// without ending the process.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST(Decoders, BadBytesFailWithAMessageInsteadOfEndingTheProcess) {
  const std::uint8_t garbage[] = {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3};
  const std::uint8_t bad_jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F'};
  DecodedImage image;
  std::string error;
  EXPECT_FALSE(decode_gif(garbage, image, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(decode_jpeg(bad_jpeg, image, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(decode_gif({}, image, error));
  EXPECT_TRUE(TPicture::BuiltIn("no-such-picture.gif").Empty());
}

}  // namespace
