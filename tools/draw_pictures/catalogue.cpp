// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture file with its size and kind, and how each kind is written.
// The meters' and needles' names and sizes are the table's
// (bench/readings.h).
#include "catalogue.h"

#include <algorithm>
#include <filesystem>

#include "gif_file.h"
#include "ico_file.h"
#include "jpeg_file.h"
#include "palette.h"
#include "pictures.h"

namespace {

constexpr QRgb white = 0xffffffffu;

// The indexed picture as a palette image, its transparent entry with alpha 0,
// so a PNG of it keeps the icon's few colours.
QImage palette_image(const IndexedPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_Indexed8);
  QList<QRgb> table(picture.colours.begin(), picture.colours.end());
  if (picture.transparent >= 0) table[picture.transparent] = 0u;
  image.setColorTable(table);
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(picture.pixels.begin() + long(y) * picture.width, picture.width,
                image.scanLine(y));
  return image;
}

bool write_kind(const PictureEntry& entry, const QImage& image,
                const std::string& path, const std::string& ico_path,
                std::string& error);

// A transparent GIF named and sized as the table's picture.
PictureEntry from_table(const readings::Picture& picture, QRgb matte,
                        QImage (*draw)()) {
  return {.file = picture.file,
          .width = picture.width,
          .height = picture.height,
          .kind = FileKind::TransparentGif,
          .matte = matte,
          .draw = draw};
}

// One meter's needle at zero (open) or on its reading (closed).
template <const readings::Meter& meter, bool closed>
QImage needle() {
  return draw_needle(meter, closed);
}

}  // namespace

const std::vector<PictureEntry>& picture_catalogue() {
  using K = FileKind;
  using namespace readings;
  static const std::vector<PictureEntry> entries = {
      from_table(kAmmeterPicture, white, draw_ammeter),
      from_table(kVoltmeterPicture, white, draw_voltmeter),
      from_table(kAmmeterNeedleAtZero, dial_colour, needle<kAmmeterA, false>),
      from_table(kVoltmeter.open.picture, dial_colour,
                 needle<kVoltmeter, false>),
      from_table(kAmmeterA1.closed.picture, dial_colour,
                 needle<kAmmeterA1, true>),
      from_table(kAmmeterA2.closed.picture, dial_colour,
                 needle<kAmmeterA2, true>),
      from_table(kAmmeterA.closed.picture, dial_colour,
                 needle<kAmmeterA, true>),
      from_table(kVoltmeter.closed.picture, dial_colour,
                 needle<kVoltmeter, true>),
      {"resistor.gif", 206, 98, K::TransparentGif, white, draw_resistor},
      {"battery.gif", 155, 193, K::TransparentGif, white, draw_battery},
      {"switch_open.gif", 166, 153, K::TransparentGif, white,
       [] { return draw_switch(false); }},
      {"switch_closed.gif", 166, 153, K::TransparentGif, white,
       [] { return draw_switch(true); }},
      {"wiring.gif", 1184, 517, K::TransparentGif, white, draw_wiring},
      {"circuit_diagram.gif", 360, 184, K::TransparentGif, white,
       draw_circuit_diagram},
      {"results_table.gif", 731, 105, K::OpaqueGif, white, draw_results_table},
      {"title_lettering.gif", 385, 97, K::TransparentGif, white,
       draw_title_lettering},
      {"equalities.gif", 371, 83, K::TransparentGif, white, draw_equalities},
      {"pylons.jpg", 276, 176, K::Jpeg, white, draw_photograph},
      {"icon.png", 32, 32, K::Icon, white, draw_icon},
      // The same icon for the window, decoded by the program's own GIF
      // decoder rather than the toolkit's image readers.
      {"icon.gif", 32, 32, K::TransparentGif, white, draw_icon},
  };
  return entries;
}

bool write_desktop_icons(const std::string& folder, std::string& error) {
  for (const int size : kDesktopIconSizes) {
    const QImage image = size == 32 ? draw_icon() : draw_icon_at(size);
    const std::string path = folder + "/" + std::to_string(size) + "x" +
                             std::to_string(size) + ".png";
    if (!image.save(QString::fromStdString(path), "PNG")) {
      error = "cannot write " + path;
      return false;
    }
  }
  const std::string svg = icon_svg();
  return write_file(folder + "/scalable.svg",
                    std::vector<uint8_t>(svg.begin(), svg.end()), error);
}

bool write_picture(const PictureEntry& entry, const std::string& folder,
                   const std::string& ico_path, std::string& error) {
  const QImage image = entry.draw();
  const std::string path = folder + "/" + entry.file;
  if (image.width() != entry.width || image.height() != entry.height) {
    error = std::string(entry.file) + " was drawn at the wrong size";
    return false;
  }
  const bool written = write_kind(entry, image, path, ico_path, error);
  // giflib creates its files readable by the owner only.
  if (written) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::owner_write |
                        fs::perms::group_read | fs::perms::others_read,
                    ignored);
  }
  return written;
}

namespace {

bool write_kind(const PictureEntry& entry, const QImage& image,
                const std::string& path, const std::string& ico_path,
                std::string& error) {
  switch (entry.kind) {
    case FileKind::TransparentGif:
    case FileKind::OpaqueGif:
      return write_gif(
          path,
          reduce_to_palette(image, entry.kind == FileKind::TransparentGif,
                            entry.matte),
          error);
    case FileKind::Jpeg:
      return write_jpeg(path, image, 90, error);
    case FileKind::Icon: {
      // The icon is drawn in the 16 standard colours; only its ground is
      // transparent.
      const IndexedPicture indexed =
          reduce_to_palette(image, true, entry.matte, 17);
      const auto ico = ico_bytes(indexed);
      if (!ico) {
        error = "the icon has more than 16 colours";
        return false;
      }
      if (!write_file(ico_path, *ico, error)) return false;
      if (!palette_image(indexed).save(QString::fromStdString(path), "PNG")) {
        error = "cannot write " + path;
        return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace
