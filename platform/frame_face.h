// SPDX-License-Identifier: GPL-3.0-or-later
// How a page frame's face is drawn, decided once for every backend, as the
// window's control library drew a group box: the frame's own background,
// an etched line (a shadow rectangle and, one pixel in and down, a
// highlight one) whose top runs through the middle of the caption's line,
// and the caption on a box of the background colour from 8 pixels from
// the left, as wide as the caption's text with 2 pixels on either side.
// The line's place comes from the built-in faces' tables; the box's width
// from the text as the backend draws it (its own measure of its own
// glyphs), so the box always covers exactly what is drawn. A backend draws
// these places and colours, scaled as it shows the window. Nothing here
// draws.
#pragma once

#include "platform/colors.h"
#include "platform/font.h"

namespace platform {

struct FrameFace {
  int line_top;  // the etched line's top, in the frame's coordinates
  // The caption's box: its left, the room on either side of the text, its
  // height; the text starts at caption_left + caption_padding, at the top.
  int caption_left, caption_padding, caption_height;
  TColor shadow, highlight;
};

// The face of a frame whose caption is in `font`.
FrameFace frame_face(const TFont& font);

}  // namespace platform
