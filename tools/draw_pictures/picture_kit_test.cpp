// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the picture kit: the written files (names, sizes, transparency,
// GIF89a, same bytes on a second run), the palette reduction and the icon
// format, and the meter geometry that the placed needles share. They do not
// judge how the pictures look; compose_bench is for that.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineF>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench_geometry.h"
#include "catalogue.h"
#include "gif_file.h"
#include "ico_file.h"
#include "palette.h"
#include "tests/expected_pictures.h"

namespace {

namespace fs = std::filesystem;

QGuiApplication& application() {
  static int argc = 1;
  static char name[] = "picture_kit_test";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
  return app;
}

std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

fs::path fresh_folder(const std::string& name) {
  const fs::path folder =
      fs::temp_directory_path() / ("picture_kit_test_" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void write_all(const fs::path& folder) {
  application();
  for (const PictureEntry& entry : picture_catalogue()) {
    std::string error;
    ASSERT_TRUE(write_picture(entry, folder.string(),
                              (folder / "icon.ico").string(), error))
        << entry.file << ": " << error;
  }
}

const PictureEntry& entry_named(const std::string& file) {
  for (const PictureEntry& entry : picture_catalogue())
    if (file == entry.file) return entry;
  throw std::runtime_error("no picture " + file);
}

TEST(PictureFiles, EveryGifDecodesAtItsSizeWithTheRightTransparency) {
  const fs::path folder = fresh_folder("gifs");
  write_all(folder);
  for (const ExpectedPicture& want : kExpectedPictures) {
    if (!std::string_view(want.file).ends_with(".gif")) continue;
    SCOPED_TRACE(want.file);
    EXPECT_EQ(bytes_of(folder / want.file).substr(0, 6), "GIF89a");
    std::string error;
    const auto gif = read_gif((folder / want.file).string(), error);
    ASSERT_TRUE(gif) << error;
    EXPECT_EQ(gif->width, want.width);
    EXPECT_EQ(gif->height, want.height);
    EXPECT_EQ(gif->transparent >= 0, want.transparent);
    if (want.transparent) {
      // The transparent colour is really used, and something is drawn.
      const auto used = std::count(gif->pixels.begin(), gif->pixels.end(),
                                   uint8_t(gif->transparent));
      EXPECT_GT(used, 0);
      EXPECT_LT(size_t(used), gif->pixels.size());
    }
  }
}

TEST(PictureFiles, PhotographAndIconsHaveTheirSizes) {
  const fs::path folder = fresh_folder("others");
  write_all(folder);
  const QImage photo(QString::fromStdString((folder / "pylons.jpg").string()),
                     "JPEG");
  EXPECT_EQ(photo.size(), QSize(276, 176));
  const QImage icon(QString::fromStdString((folder / "icon.png").string()),
                    "PNG");
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_LE(icon.colorCount(), 17);  // 16 colours and the transparent ground
  EXPECT_EQ(fs::file_size(folder / "icon.ico"),
            6u + 16u + 40u + 64u + 512u + 128u);
}

TEST(PictureFiles, TheDesktopIconsInTheTreeAreTheToolsOwn) {
  application();
  const fs::path folder = fresh_folder("desktop_icons");
  std::string error;
  ASSERT_TRUE(write_desktop_icons(folder.string(), error)) << error;
  const fs::path tree = fs::path(LAB_SOURCE_DIR) / "resources/desktop/icons";
  std::size_t files = 0;
  for (const auto& file : fs::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename().string());
    EXPECT_EQ(bytes_of(file.path()), bytes_of(tree / file.path().filename()))
        << "draw again: draw_pictures --desktop-icons resources/desktop/icons";
    ++files;
  }
  EXPECT_EQ(files, std::size(kDesktopIconSizes) + 1);
  for (const int size : kDesktopIconSizes) {
    const QImage icon(QString::fromStdString(
        (folder / (std::to_string(size) + "x" + std::to_string(size) + ".png"))
            .string()));
    EXPECT_EQ(icon.size(), QSize(size, size));
  }
}

TEST(PictureFiles, SecondRunWritesTheSameBytes) {
  const fs::path first = fresh_folder("run1"), second = fresh_folder("run2");
  write_all(first);
  write_all(second);
  for (const auto& file : fs::directory_iterator(first)) {
    SCOPED_TRACE(file.path().filename().string());
    EXPECT_EQ(bytes_of(file.path()), bytes_of(second / file.path().filename()));
  }
}

TEST(Palette, FewColoursSurviveExactlyAndFaintPixelsBecomeTransparent) {
  QImage image(4, 2, QImage::Format_ARGB32);
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(1, 2, 3),
                          qRgba(0, 0, 255, 20)};
  for (int x = 0; x < 4; ++x) {
    image.setPixel(x, 0, colours[x]);
    image.setPixel(x, 1, colours[3 - x]);
  }
  const IndexedPicture reduced =
      reduce_to_palette(image, true, qRgb(255, 255, 255));
  const QImage back = to_image(reduced);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const QRgb want = image.pixel(x, y);
      EXPECT_EQ(back.pixel(x, y), qAlpha(want) < 40 ? 0u : want)
          << x << "," << y;
    }
}

TEST(Palette, ManyColoursAreCutTo256WithoutLosingTheFlatOnes) {
  QImage image(256, 64, QImage::Format_ARGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x)
      image.setPixel(x, y, qRgb(x, y * 4, (x * y) % 256));
  for (int x = 0; x < 256; ++x)
    image.setPixel(x, 0, qRgb(10, 200, 30));  // a large flat area
  for (bool transparent : {false, true}) {
    const IndexedPicture reduced =
        reduce_to_palette(image, transparent, qRgb(255, 255, 255));
    EXPECT_LE(reduced.colours.size(), 256u);
    EXPECT_EQ(reduced.transparent >= 0, transparent);
    EXPECT_EQ(to_image(reduced).pixel(7, 0), qRgb(10, 200, 30));
  }
}

TEST(Icon, FileHoldsA16Colour4BitImageWithItsMask) {
  IndexedPicture picture;
  picture.width = picture.height = 32;
  picture.colours = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0)};
  picture.transparent = 0;
  picture.pixels.assign(32 * 32, 1);
  picture.pixels[0] = 0;   // top-left transparent
  picture.pixels[31] = 2;  // top-right red
  const auto bytes = ico_bytes(picture);
  ASSERT_TRUE(bytes);
  auto u16 = [&](size_t at) { return (*bytes)[at] | (*bytes)[at + 1] << 8; };
  EXPECT_EQ(u16(2), 1);        // an icon
  EXPECT_EQ(u16(4), 1);        // one image
  EXPECT_EQ((*bytes)[6], 32);  // width
  EXPECT_EQ((*bytes)[8], 16);  // colours
  EXPECT_EQ(u16(12), 4);       // bits a pixel
  EXPECT_EQ(u16(18), 22);      // image offset
  EXPECT_EQ(u16(22 + 8), 64);  // height counts colour and mask rows
  const size_t colour_rows = 22 + 40 + 64, mask_rows = colour_rows + 32 * 16;
  // BMP rows run bottom-up: the top row is the last one.
  const size_t top_colour_row = colour_rows + 31 * 16,
               top_mask_row = mask_rows + 31 * 4;
  EXPECT_EQ((*bytes)[top_colour_row] >> 4, 0);  // transparent pixel: colour 0
  EXPECT_EQ((*bytes)[top_colour_row + 15] & 15,
            1);  // red is the second opaque colour
  EXPECT_EQ((*bytes)[top_mask_row], 0x80);
  EXPECT_EQ((*bytes)[top_mask_row + 3], 0x00);

  picture.colours.resize(18, qRgb(9, 9, 9));
  for (int i = 0; i < 18; ++i) picture.pixels[size_t(i)] = uint8_t(i);
  EXPECT_FALSE(ico_bytes(picture)) << "17 opaque colours do not fit";
}

// The needle's line in page coordinates, found from where its picture is dark.
QLineF needle_line(const readings::NeedlePlace& place) {
  const QImage picture = entry_named(place.picture.file).draw();
  const int w = picture.width(), h = picture.height();
  auto dark = [&](int x, int y) { return qAlpha(picture.pixel(x, y)) > 128; };
  const bool rising_right = dark(0, h - 1) && dark(w - 1, 0);
  EXPECT_TRUE(rising_right || (dark(w - 1, h - 1) && dark(0, 0)))
      << place.picture.file << " is not corner to corner";
  EXPECT_FALSE(dark(rising_right ? 0 : w - 1, 0)) << place.picture.file;
  const QPointF o = bench::point(place.at);
  return rising_right ? QLineF(o + QPointF(0, h), o + QPointF(w, 0))
                      : QLineF(o + QPointF(w, h), o);
}

// Each meter's needle drawn at zero and on its reading, placed as the table
// says: the two lines meet at the pivot, each tip stops short of the ticks
// and each lower end lies on the pivot cover. Where the needles point is
// tested on the built-in pictures, against the ticks that the meter picture
// draws (tests/pictures_test.cpp).
TEST(MeterGeometry, PlacedNeedlesMeetAtThePivotShortOfTheTicks) {
  application();
  for (const readings::Meter& meter : readings::kMeters) {
    SCOPED_TRACE(meter.name);
    const QLineF zero = needle_line(meter.open),
                 reading = needle_line(meter.closed);
    QPointF meet;
    ASSERT_EQ(zero.intersects(reading, &meet), QLineF::UnboundedIntersection);
    const QPointF meter_at = bench::point(meter.at);
    const QPointF pivot = meter_at + bench::meter_pivot;
    EXPECT_LT(QLineF(meet, pivot).length(), 2.0);
    for (const QLineF& needle : {zero, reading}) {
      EXPECT_LT(QLineF(pivot, needle.p2()).length(), bench::tick_inner);
      EXPECT_GT(QLineF(pivot, needle.p2()).length(), bench::tick_inner - 12);
      EXPECT_DOUBLE_EQ(needle.p1().y() - meter_at.y(), bench::pivot_cover_top);
    }
  }
}

}  // namespace
