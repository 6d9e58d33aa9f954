// SPDX-License-Identifier: GPL-3.0-or-later
// The areas of a picture that hold anything to draw, and which of them can
// be copied rather than blended. Most of a picture with a transparent colour
// can be clear (the wiring is thin wires across a page-wide picture), and
// blending a clear pixel leaves what lies below it as it was; blending an
// opaque one gives that pixel itself, as a copy does, at a fraction of the
// cost. So a picture is cut into square blocks, its clear blocks are left
// out, and the rest are joined into rectangles of one kind, opaque or
// not: neighbours in a row of blocks into one, and a rectangle with the
// same sides as the one just above it into that one. Pure arithmetic: no
// system calls.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A rectangle of the picture's pixels (left and top inside, right and
// bottom outside it); opaque if every pixel in it is.
struct PictureArea {
  int left, top, right, bottom;
  bool opaque;
  bool operator==(const PictureArea&) const = default;
};

// The side of the blocks, in pixels: small enough to leave out most of the
// room between thin lines and to copy most of a meter's face, big enough
// that the drawing calls stay few.
constexpr int kAreaBlock = 16;

// `pixels` is width × height, premultiplied (a clear pixel is 0, an opaque
// one has alpha 255), top row first. The areas cover every pixel that is
// not clear, never overlap, and lie inside the picture; an entirely clear
// picture has none.
std::vector<PictureArea> drawn_areas(const std::vector<std::uint32_t>& pixels,
                                     int width, int height,
                                     int block = kAreaBlock);

}  // namespace platform
