// SPDX-License-Identifier: GPL-3.0-or-later
// The icon directory, BITMAPINFOHEADER, palette, colour rows and mask rows of
// a 16-colour icon, little-endian, rows bottom-up as BMP stores them.
#include "ico_file.h"

#include <cstdio>

namespace {

constexpr int side = 32;
constexpr int colour_row_bytes =
    side / 2;                      // 4 bits a pixel, already a multiple of 4
constexpr int mask_row_bytes = 4;  // 1 bit a pixel, padded to 4 bytes
constexpr uint32_t header_size = 40;
constexpr uint32_t palette_size = 16 * 4;
constexpr uint32_t image_size = header_size + palette_size +
                                side * colour_row_bytes + side * mask_row_bytes;

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffffu);
  put16(out, v >> 16);
}

}  // namespace

std::optional<std::vector<uint8_t>> ico_bytes(const IndexedPicture& picture) {
  if (picture.width != side || picture.height != side) return std::nullopt;
  // The opaque colours take icon indices 0..15 in their palette order.
  std::vector<int> icon_index(picture.colours.size(), 0);
  std::vector<QRgb> palette;
  for (size_t i = 0; i < picture.colours.size(); ++i) {
    if (int(i) == picture.transparent) continue;
    icon_index[i] = int(palette.size());
    palette.push_back(picture.colours[i]);
  }
  if (palette.size() > 16) return std::nullopt;
  palette.resize(16, 0u);

  std::vector<uint8_t> out;
  // ICONDIR and its one ICONDIRENTRY.
  put16(out, 0);
  put16(out, 1);  // type: icon
  put16(out, 1);  // one image
  out.push_back(side);
  out.push_back(side);
  out.push_back(16);  // colours
  out.push_back(0);
  put16(out, 1);  // planes
  put16(out, 4);  // bits a pixel
  put32(out, image_size);
  put32(out, 6 + 16);
  // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
  put32(out, header_size);
  put32(out, side);
  put32(out, 2 * side);
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);  // no compression
  put32(out, side * colour_row_bytes + side * mask_row_bytes);
  put32(out, 0);
  put32(out, 0);
  put32(out, 16);
  put32(out, 0);
  for (QRgb c : palette) {
    out.push_back(uint8_t(qBlue(c)));
    out.push_back(uint8_t(qGreen(c)));
    out.push_back(uint8_t(qRed(c)));
    out.push_back(0);
  }
  auto at = [&](int x, int y) {
    return int(picture.pixels[size_t(y * side + x)]);
  };
  for (int y = side - 1; y >= 0; --y)
    for (int x = 0; x < side; x += 2) {
      auto nibble = [&](int px) {
        return at(px, y) == picture.transparent ? 0
                                                : icon_index[size_t(at(px, y))];
      };
      out.push_back(uint8_t(nibble(x) << 4 | nibble(x + 1)));
    }
  for (int y = side - 1; y >= 0; --y)
    for (int byte = 0; byte < mask_row_bytes; ++byte) {
      uint8_t bits = 0;
      for (int bit = 0; bit < 8; ++bit)
        if (at(byte * 8 + bit, y) == picture.transparent)
          bits |= uint8_t(0x80 >> bit);
      out.push_back(bits);
    }
  return out;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes,
                std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot open " + path + " for writing";
    return false;
  }
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
