// SPDX-License-Identifier: GPL-3.0-or-later
// Every built-in picture decodes through the layer at its size, with a
// transparent colour exactly where the window needs one; bad bytes fail
// without ending the process.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A GIF written by giflib: a screen with one image of colour indices (rows
// top to bottom) at its place, lines sent in interlaced order if asked;
// index 3 is the transparent colour.
std::vector<std::uint8_t> GifOf(int screen_width, int screen_height, int left,
                                int top, int width,
                                const std::vector<std::vector<int>>& rows,
                                bool interlace) {
  std::vector<std::uint8_t> bytes;
  const auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, write, &error);
  const GifColorType colours[4] = {
      {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, screen_width, screen_height, 8, 0, map);
  GraphicsControlBlock gcb{};
  gcb.TransparentColor = 3;
  GifByteType extension[4];
  EGifGCBToExtension(&gcb, extension);
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
  const int height = static_cast<int>(rows.size());
  EGifPutImageDesc(gif, left, top, width, height, interlace, nullptr);
  std::vector<int> order;
  if (interlace) {
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = start; y < height; y += step) order.push_back(y);
  } else {
    for (int y = 0; y < height; ++y) order.push_back(y);
  }
  for (const int y : order) {
    std::vector<GifPixelType> line(rows[y].begin(), rows[y].end());
    EGifPutLine(gif, line.data(), width);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

// Lines land on their rows in either order; what the image leaves of its
// screen, and its transparent colour, are clear.
TEST(Decoders, GifImageAtItsPlaceOnItsScreen) {
  constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, _ = 0;
  // Ten rows, so that every interlace pass has lines.
  std::vector<std::vector<int>> rows;
  std::vector<std::uint32_t> expected(5 * 12, _);
  for (int y = 0; y < 10; ++y) {
    rows.push_back({y % 3, 3, (y + 1) % 3});
    const std::uint32_t colour[] = {R, G, B};
    expected[static_cast<std::size_t>((y + 1) * 5 + 1)] = colour[y % 3];
    expected[static_cast<std::size_t>((y + 1) * 5 + 3)] = colour[(y + 1) % 3];
  }
  for (const bool interlace : {false, true}) {
    SCOPED_TRACE(interlace ? "interlaced" : "in order");
    const auto bytes = GifOf(5, 12, 1, 1, 3, rows, interlace);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(decode_gif(bytes, image, error)) << error;
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 12);
    EXPECT_TRUE(image.has_transparency);
    EXPECT_EQ(std::vector<std::uint32_t>(image.argb.begin(), image.argb.end()),
              expected);
    int width = 0, height = 0;
    EXPECT_TRUE(read_gif_size(bytes, width, height));
    EXPECT_EQ(std::pair(width, height), std::pair(5, 12));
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
