// SPDX-License-Identifier: GPL-3.0-or-later
// The font a text is shown in when the window is shown smaller
// (device_scale.h), chosen by measuring at the shown font's own widths:
// the face made at the scaled character height when every line fits its
// room there, else the largest smaller height at which they all do, so
// that letters are never squeezed into each other nor cut off at an edge.
// A face that comes in fixed sizes only (MS Sans Serif is a bitmap face,
// whose smallest size is larger than the window's texts need at half
// scale) gives way to its outline cut, Microsoft Sans Serif, for the
// smaller heights. At scale 1 the face itself, as laid out. Where the
// texts are broken into lines is not decided here: always as laid out.
// Private to the layer.
#pragma once

#include <string>
#include <vector>

#include "platform/std_controls.h"
#include "platform/win32/peer.h"

namespace platform {

// The room the texts have on the screen: each line no wider than `width`;
// with `cell_height` above 0, a line's cell no taller than that; with
// `body_height` above 0, the letters' body (a lowercase "о", without
// ascenders and descenders) no taller than that.
struct TextRoom {
  int width = 0;
  int cell_height = 0;
  int body_height = 0;
};

// The font for `lines` in `font` at the form's scale, fitted to `room`.
// Made once per face, height and room, kept for the program's life.
HFONT fitted_font(const TFont& font, const std::vector<std::wstring>& lines,
                  const TextRoom& room);

// How far right a line's letters reach, drawn in `font` from x 0 as the
// system's renderer places them.
long line_reach(HFONT font, const std::wstring& line);

// The font a label's lines are drawn in: fitted to the label's width on
// the screen.
HFONT label_font(const TLabel& label);
// The font a speed button's caption is drawn in: fitted inside its frame,
// a pixel of it at each side.
HFONT speed_button_font(const TSpeedButton& button);
// The font a control's own window is given: a push button's caption
// fitted between the lines of the focus frame the system draws inside its
// border (3 pixels in, on each side), so the frame runs past ascenders and
// descenders at most, never through the letters; any other window's the
// face at the scaled height.
HFONT window_font(const TControl& control);

}  // namespace platform
