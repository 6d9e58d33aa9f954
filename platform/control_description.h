// SPDX-License-Identifier: GPL-3.0-or-later
// A control's settings as one short text each, in the words the window's
// tables use: its font ("Arial -24 clWindowFrame"), its look (a shape's pen
// and fill, an image's picture size, transparency and hand cursor, a
// focusable control's tab order, an edit's typing limit) and its text
// quoted with its line breaks spelt out. The layout tests compare them with
// the tables, and the web backend writes them on each control's element so
// a browser test reads the same words from the page. Nothing here draws.
#pragma once

#include <string>

#include "platform/control.h"

namespace platform {

// A named colour's name ("clMaroon"), else its value in hex.
std::string color_name(TColor color);
// Whether the control shows a text of its own (not images or shapes).
bool has_text(const TControl& control);
// "-" for a control without text.
std::string font_description(const TControl& control);
// "-" when the kind adds nothing.
std::string look_description(const TControl& control);
// The text in double quotes, CR and LF as \r and \n.
std::string quoted_text(const std::string& text);

}  // namespace platform
