// SPDX-License-Identifier: GPL-3.0-or-later
// How a fixed-size window is put on a screen: at scale 1 whenever it fits
// the screen's available area, else uniformly scaled down until its client
// area, with the window manager's frame and caption (which are not
// scaled) around it, fits; and placed centred, but never with its caption
// above or its frame left of the available area. A pure decision, shared
// by the toolkit backends; it asks no system for anything.
#pragma once

namespace platform {

struct ScreenArea {  // physical pixels
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct FrameSize {  // what the window manager adds around the client area
  int side = 0;     // left, right and bottom
  int caption = 0;  // on top, above the client area
};

// The scale (0 < scale <= 1) at which the client area is shown.
double fit_scale(int client_width, int client_height, FrameSize frame,
                 ScreenArea available);

// The outer top-left corner of a window whose outer size (frame included)
// is outer_width × outer_height, centred in the available area and kept
// inside it on the top and left.
struct Corner {
  int left = 0;
  int top = 0;
};
Corner fit_position(int outer_width, int outer_height, ScreenArea available);

}  // namespace platform
