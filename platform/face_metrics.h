// SPDX-License-Identifier: GPL-3.0-or-later
// Texts measured from the built-in faces' own tables (face_tables.h), the
// same on every system and in every browser: a face's unhinted advances
// scaled to the font's pixel size, with its pair kerning, and its line
// from the face's ascent and descent by the metric twins' rule
// (font_twins.h). Every face the window names is drawn by one of the two
// built-in faces: a serif face (Times New Roman) by Liberation Serif
// Italic, upright or not, as the page draws it; any other by Liberation
// Sans Regular, italic or not (a slanted sans keeps the upright's
// advances). Nothing here draws, hints or knows a toolkit.
#pragma once

#include <string_view>

#include "platform/face_tables.h"
#include "platform/font.h"
#include "platform/text_layout.h"

namespace platform {

// The built-in face that draws the font.
const FaceTable& face_for(const TFont& font);

// The font's character height in pixels: a negative height is that height,
// a positive one points at 96 pixels per inch, rounded as the page rounds
// them.
int face_pixels(const TFont& font);

// Whether the face's table has the character; one it lacks is measured at
// the face's average advance, without kerning.
bool face_has_character(const TFont& font, char32_t code);

// The width of one line of UTF-8 text in pixels: each character's advance
// and the kerning of each pair inside a word and a script's run, as the
// browsers shape it. Control characters take no width; a byte that is not
// UTF-8 counts as one character the face lacks.
double face_text_width(const TFont& font, std::string_view utf8);

// One line of the font: its height and baseline (twin_line_metrics, from
// the face's hhea ascent and descent at the font's pixel size).
LineMetrics face_line_metrics(const TFont& font);

}  // namespace platform
