// SPDX-License-Identifier: GPL-3.0-or-later
// Every built-in picture decodes through the layer at its size, with a
// transparent colour exactly where the window needs one; bad bytes, and
// pictures declaring more than the decoders take, fail with a message
// without ending the process. Each meter's needle pictures, decoded and
// placed where the bench's table puts them over the meter's picture, point
// at their readings on the scale drawn there, and each meter's words for a
// screen reader tell that scale and that needle.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "bench/meter_description.h"
#include "bench/readings.h"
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

// Ink on a meter's dial: the needles and the scale (its arc, ticks and
// numbers) are drawn in near-black over the dial's light blue, and nothing
// else on the dial is that dark.
bool Ink(const DecodedImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
  const std::uint32_t p = image.argb[std::size_t(y * image.width + x)];
  const std::uint32_t sum = (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
  return p >> 24 >= 128 && sum < 400;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A direction (dx, dy) in picture coordinates, where y grows downwards, in
// degrees counter-clockwise from the rightward horizontal, as the dial
// counts them.
double DialAngle(double dx, double dy) { return Degrees(std::atan2(-dy, dx)); }

// The angles of the ticks drawn on a meter picture, from the zero mark to
// full scale: the ink met going round the pivot between the ticks' inner
// end and the minor ticks' outer end, from half a division before zero to
// half a division past full scale. Each tick is the middle of its run.
std::vector<double> TickAngles(const DecodedImage& dial,
                               const readings::Meter& meter) {
  const readings::Dial& d = readings::kDial;
  const double radius = (d.ticks_from + d.minor_ticks_to) / 2.0;
  const double half_division =
      (d.zero_angle - d.full_angle) / 2.0 / meter.scale.divisions;
  const double first = d.zero_angle + half_division, step = 0.05;
  std::vector<double> ticks;
  double run_start = 0;
  bool in_run = false;
  for (int i = 0; first - i * step >= d.full_angle - half_division; ++i) {
    const double a = first - i * step;
    const bool ink =
        Ink(dial, int(std::floor(d.pivot.x + radius * std::cos(Radians(a)))),
            int(std::floor(d.pivot.y - radius * std::sin(Radians(a)))));
    if (ink && !in_run) run_start = a;
    if (!ink && in_run) ticks.push_back((run_start + a + step) / 2);
    in_run = ink;
  }
  return ticks;
}

// A needle placed on the page: the line through its ink (the principal axis
// of the ink pixels), told by its middle and its direction.
struct NeedleLine {
  double x, y;    // the middle, in page coordinates
  double dx, dy;  // a unit vector along the line
};

NeedleLine LineOf(const DecodedImage& needle, readings::Point at) {
  double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int y = 0; y < needle.height; ++y)
    for (int x = 0; x < needle.width; ++x) {
      if (!Ink(needle, x, y)) continue;
      const double px = at.x + x + 0.5, py = at.y + y + 0.5;
      n += 1;
      sx += px, sy += py;
      sxx += px * px, syy += py * py, sxy += px * py;
    }
  const double mx = sx / n, my = sy / n;
  const double cxx = sxx / n - mx * mx, cyy = syy / n - my * my,
               cxy = sxy / n - mx * my;
  const double axis = std::atan2(2 * cxy, cxx - cyy) / 2;
  return {mx, my, std::cos(axis), std::sin(axis)};
}

// Where a needle placed on the page points: the angle, round the meter's
// pivot, of its line from the pivot outwards, and how far the line passes
// from the pivot.
struct Pointing {
  double angle;
  double miss;
};

Pointing PointingOf(const readings::Meter& meter,
                    const readings::NeedlePlace& place) {
  const TPicture picture = TPicture::BuiltIn(place.picture.file);
  EXPECT_NE(picture.Image(), nullptr) << place.picture.file;
  if (!picture.Image()) return {0, 1e9};
  const NeedleLine line = LineOf(*picture.Image(), place.at);
  const double off_x = line.x - (meter.at.x + readings::kDial.pivot.x),
               off_y = line.y - (meter.at.y + readings::kDial.pivot.y);
  // Along the line, the way from the pivot out past the middle.
  const double out = off_x * line.dx + off_y * line.dy > 0 ? 1 : -1;
  return {DialAngle(out * line.dx, out * line.dy),
          std::abs(off_x * line.dy - off_y * line.dx)};
}

// Each meter's needle, decoded and placed where the table puts it with the
// circuit open and closed, lies on a line through the pivot and points at
// the tick of its reading (the zero mark when open) on the scale that the
// meter's own picture draws, within 2 degrees.
TEST(BuiltInPictures, PlacedNeedlesPointAtTheirReadingsOnTheDrawnScale) {
  for (const readings::Meter& meter : readings::kMeters) {
    SCOPED_TRACE(meter.name);
    const TPicture dial = TPicture::BuiltIn(meter.picture.file);
    ASSERT_NE(dial.Image(), nullptr);
    const std::vector<double> ticks = TickAngles(*dial.Image(), meter);
    ASSERT_EQ(ticks.size(), std::size_t(meter.scale.divisions + 1));
    for (const bool closed : {false, true}) {
      const readings::NeedlePlace& place = closed ? meter.closed : meter.open;
      SCOPED_TRACE(place.picture.file);
      const TPicture picture = TPicture::BuiltIn(place.picture.file);
      ASSERT_NE(picture.Image(), nullptr);
      EXPECT_EQ(picture.Width(), place.picture.width);
      EXPECT_EQ(picture.Height(), place.picture.height);
      const Pointing pointing = PointingOf(meter, place);
      EXPECT_LT(pointing.miss, 2.0) << "the line misses the pivot";
      const int division = closed ? readings::reading_division(meter) : 0;
      EXPECT_NEAR(pointing.angle, ticks[std::size_t(division)], 2.0)
          << "on division " << division;
    }
  }
}

// What a screen reader is told of each meter is what the pictures show: as
// many divisions as the meter's picture draws, and the needle on the drawn
// tick nearest to where its placed picture points, open and closed.
TEST(BuiltInPictures, MeterDescriptionsTellTheDrawnScaleAndNeedle) {
  for (const readings::Meter& meter : readings::kMeters) {
    SCOPED_TRACE(meter.name);
    const TPicture dial = TPicture::BuiltIn(meter.picture.file);
    ASSERT_NE(dial.Image(), nullptr);
    const std::vector<double> ticks = TickAngles(*dial.Image(), meter);
    ASSERT_GE(ticks.size(), 2u);
    readings::Scale drawn = meter.scale;
    drawn.divisions = int(ticks.size()) - 1;
    for (const bool closed : {false, true}) {
      const double angle =
          PointingOf(meter, closed ? meter.closed : meter.open).angle;
      const auto nearest = std::min_element(
          ticks.begin(), ticks.end(), [angle](double a, double b) {
            return std::abs(a - angle) < std::abs(b - angle);
          });
      EXPECT_EQ(meter_description(meter, closed),
                meter_description(drawn, int(nearest - ticks.begin())));
    }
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

// The GIF with its first image descriptor's place and size replaced.
std::vector<std::uint8_t> WithFrame(std::vector<std::uint8_t> bytes, int left,
                                    int top, int width, int height) {
  std::size_t at = 13;  // the header and the logical screen descriptor
  if (bytes[10] & 0x80) at += 3u << ((bytes[10] & 7) + 1);  // colour map
  while (at < bytes.size() && bytes[at] == 0x21) {  // an extension's blocks
    for (at += 2; at < bytes.size() && bytes[at] != 0; at += bytes[at] + 1u) {
    }
    ++at;
  }
  if (at + 9 > bytes.size() || bytes[at] != 0x2C) {
    ADD_FAILURE() << "no image descriptor";
    return bytes;
  }
  for (const int field : {left, top, width, height}) {  // little-endian
    bytes[++at] = static_cast<std::uint8_t>(field & 0xFF);
    bytes[++at] = static_cast<std::uint8_t>(field >> 8);
  }
  return bytes;
}

// The JPEG with the size in its frame header replaced.
std::vector<std::uint8_t> JpegDeclaring(std::span<const std::uint8_t> jpeg,
                                        int width, int height) {
  std::vector<std::uint8_t> bytes(jpeg.begin(), jpeg.end());
  // After the start marker: FF, the marker, its length (with itself).
  for (std::size_t at = 2; at + 9 <= bytes.size();) {
    const std::uint8_t marker = bytes[at + 1];
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
        marker != 0xCC) {  // a start of frame: precision, height, width
      bytes[at + 5] = static_cast<std::uint8_t>(height >> 8);
      bytes[at + 6] = static_cast<std::uint8_t>(height & 0xFF);
      bytes[at + 7] = static_cast<std::uint8_t>(width >> 8);
      bytes[at + 8] = static_cast<std::uint8_t>(width & 0xFF);
      return bytes;
    }
    at += 2 + (std::size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
  }
  ADD_FAILURE() << "no frame header";
  return bytes;
}

// A picture is refused by its declared size before anything of that size
// is allocated, with a message, by the header reader too when the size is
// the picture's own; a frame must lie inside its screen. Sizes at the bound
// still decode.
TEST(Decoders, PicturesDeclaringTooMuchAreRefusedWithAMessage) {
  constexpr int kMax = platform::kMaxPictureSide;
  const std::vector<std::vector<int>> dot = {{0}};
  const auto small = GifOf(4, 4, 0, 0, 1, dot, false);
  const auto photo = platform::built_in_picture_bytes("pylons.jpg");
  ASSERT_FALSE(photo.empty());
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool jpeg;
    bool header_read;  // the size reader accepts it
    bool decodes;
  };
  const Case cases[] = {
      {"GIF screen 65535 x 65535", GifOf(65535, 65535, 0, 0, 1, dot, false),
       false, false, false},
      {"GIF screen one wider than the bound",
       GifOf(kMax + 1, 1, 0, 0, 1, dot, false), false, false, false},
      {"GIF screen one taller than the bound",
       GifOf(1, kMax + 1, 0, 0, 1, dot, false), false, false, false},
      {"GIF screen at the bound", GifOf(kMax, 1, 0, 0, 1, dot, false), false,
       true, true},
      {"GIF frame 65535 x 65535 in a 4 x 4 screen",
       WithFrame(small, 0, 0, 65535, 65535), false, true, false},
      {"GIF frame reaching past the screen's right edge",
       WithFrame(small, 3, 0, 2, 1), false, true, false},
      {"GIF frame starting below the screen", WithFrame(small, 0, 65535, 1, 1),
       false, true, false},
      {"JPEG 60000 x 60000", JpegDeclaring(photo, 60000, 60000), true, false,
       false},
      {"JPEG one wider than the bound", JpegDeclaring(photo, kMax + 1, 176),
       true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int width = 0, height = 0;
    EXPECT_EQ(c.jpeg ? read_jpeg_size(c.bytes, width, height)
                     : read_gif_size(c.bytes, width, height),
              c.header_read);
    DecodedImage image;
    std::string error;
    EXPECT_EQ(c.jpeg ? decode_jpeg(c.bytes, image, error)
                     : decode_gif(c.bytes, image, error),
              c.decodes)
        << error;
    EXPECT_EQ(error.empty(), c.decodes) << error;
    if (!c.decodes) {
      EXPECT_TRUE(image.argb.empty());  // nothing of the declared size
    }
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
