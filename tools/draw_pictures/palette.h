// SPDX-License-Identifier: GPL-3.0-or-later
// Reduces a drawn picture to at most 256 colours for GIF and ICO files.
//
// Pixels with little coverage (under about a third) become the one transparent
// index when the picture has a transparent ground; every other pixel is
// flattened over a matte colour (the colour the picture is meant to lie on) so
// antialiased edges stay smooth. The reduction is exact when the picture has
// few enough colours and a deterministic median cut otherwise. It does not
// dither.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<QRgb>
      colours;           // opaque colours; the transparent slot holds the matte
  int transparent = -1;  // index of the transparent colour, -1 if none
  std::vector<uint8_t> pixels;  // row-major palette indices
};

// Reduces `picture` to at most `max_colours` entries, the transparent slot
// included.
IndexedPicture reduce_to_palette(const QImage& picture, bool transparent_ground,
                                 QRgb matte, int max_colours = 256);

// The picture as an ARGB image again, transparent pixels with alpha 0.
QImage to_image(const IndexedPicture& picture);
