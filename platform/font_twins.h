// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the window names and the metric twins that draw them where the
// machine (or the browser) lacks them: Liberation Sans and Serif, which
// keep the originals' widths. Where a twin's lines are shorter than the
// original face's, the original's line height per pixel of character
// height is kept too. Shared by the toolkit backends; nothing here knows a
// toolkit.
#pragma once

#include <string_view>

#include "platform/text_layout.h"

namespace platform {

struct FontTwin {
  const char* wanted;
  const char* twin;
  // The wanted face's line height per pixel of character height, where the
  // twin's own lines differ from it; 0 where the twin's metrics match.
  double cell;
};

inline constexpr FontTwin kFontTwins[] = {
    // A bitmap face: its 14-point size, the one the window's labels use,
    // has 24-pixel lines for 19-pixel characters.
    {"MS Sans Serif", "Liberation Sans", 24.0 / 19.0},
    {"Arial", "Liberation Sans", 0},
    // Ascent and descent together 1.34 em, far taller than Arial's.
    {"Arial Unicode MS", "Liberation Sans", 2744.0 / 2048.0},
    {"Times New Roman", "Liberation Serif", 0},
};

// The twin of a face the window names, or nullptr for any other face.
const FontTwin* font_twin(std::string_view wanted);

// One line of a face drawn by its twin: with the wanted face's cell where
// the twin has one (a line of `pixels`-high characters, its baseline the
// twin's descent above the line's foot), else the twin's own line from its
// ascent and descent.
LineMetrics twin_line_metrics(const FontTwin* twin, double pixels,
                              double ascent, double descent);

}  // namespace platform
