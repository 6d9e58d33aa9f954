// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and colours in the browser. Every face the window names is drawn
// by its metric twin, built into the page (@font-face "Lab Sans" and
// "Lab Serif", subsets of Liberation Sans and Serif Italic), so texts keep
// the widths they were laid out for on any machine. Texts are measured by
// the layer from the same faces' tables (platform/face_metrics.h), not by
// the browser, so every engine sets the same lines.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/font_twins.h"
#include "platform/web/peer.h"

namespace platform {

std::string css_family(const TFont& font) {
  const FontTwin* twin = font_twin(font.name);
  const bool serif = twin && std::string_view(twin->twin) == "Liberation Serif";
  return serif ? "\"Lab Serif\"" : "\"Lab Sans\"";
}

int css_pixels(const TFont& font) {
  if (font.height < 0) return -font.height;
  // Points at the page's 96 pixels per inch.
  return static_cast<int>(std::lround(font.height * 96.0 / 72.0));
}

std::string css_font(const TFont& font) {
  return std::string(font.italic ? "italic " : "") +
         std::to_string(css_pixels(font)) + "px " + css_family(font);
}

std::string css_color(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x",
                static_cast<unsigned>(resolve_color(color) & 0xFFFFFFu));
  return text;
}

}  // namespace platform

// The system colours as a classic Windows desktop has them: the window's
// frame, menu and window texts are black.
std::uint32_t resolve_color(TColor color) {
  if (color & clSystemColor) return 0x000000;
  return plain_rgb(color);
}
