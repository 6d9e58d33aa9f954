// Every built-in picture decodes through the layer at its size, with a
// transparent colour exactly where the window needs one.
#include <gtest/gtest.h>

#include "platform/picture.h"

namespace {

struct PictureCase {
  const char* name;
  int width, height;
  bool transparent;
};

TEST(BuiltInPictures, DecodeAtTheirSizesWithTheirTransparency) {
  const PictureCase cases[] = {
      {"ammeter.gif", 188, 257, true},
      {"voltmeter.gif", 188, 257, true},
      {"needle_ammeter_zero.gif", 41, 24, true},
      {"needle_voltmeter_zero.gif", 42, 24, true},
      {"needle_a1_1_6.gif", 35, 47, true},
      {"needle_a2_0_4.gif", 32, 46, true},
      {"needle_a_2.gif", 35, 21, true},
      {"needle_v_5.gif", 37, 44, true},
      {"resistor.gif", 206, 98, true},
      {"battery.gif", 155, 193, true},
      {"switch_open.gif", 166, 153, true},
      {"switch_closed.gif", 166, 153, true},
      {"wiring.gif", 1184, 517, true},
      {"circuit_diagram.gif", 360, 184, true},
      {"results_table.gif", 731, 105, false},
      {"title_lettering.gif", 385, 97, true},
      {"equalities.gif", 371, 83, true},
      {"pylons.jpg", 276, 176, false},
  };
  for (const auto& c : cases) {
    const TPicture picture = TPicture::BuiltIn(c.name);
    ASSERT_FALSE(picture.Empty()) << c.name;
    EXPECT_EQ(picture.Width(), c.width) << c.name;
    EXPECT_EQ(picture.Height(), c.height) << c.name;
    EXPECT_EQ(picture.HasTransparency(), c.transparent) << c.name;
    // A transparent picture really lets something through, and an opaque
    // one covers every pixel.
    const auto& px = picture.Image()->argb;
    const bool any_clear = std::any_of(px.begin(), px.end(), [](auto p) {
      return (p >> 24) == 0;
    });
    EXPECT_EQ(any_clear, c.transparent) << c.name;
  }
}

}  // namespace
