// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and colours in the browser. Every face the window names is drawn
// by its metric twin, built into the page (@font-face "Lab Sans" and
// "Lab Serif", subsets of Liberation Sans and Serif Italic), so texts keep
// the widths they were laid out for on any machine; texts are measured by
// the browser in those faces. Line cells follow the same rule as on Linux
// (platform/font_twins.h).
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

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

// Measured once per font and text: laying out a label measures every word.
double text_width(const TFont& font, std::string_view utf8) {
  static std::map<std::pair<std::string, std::string>, double> known;
  auto key = std::make_pair(css_font(font), std::string(utf8));
  if (auto it = known.find(key); it != known.end()) return it->second;
  const double width = lab_page_measure(key.first.c_str(), key.second.c_str());
  known.emplace(std::move(key), width);
  return width;
}

LineMetrics line_metrics(const TFont& font) {
  double metrics[2] = {0, 0};  // ascent, descent
  lab_page_font_metrics(css_font(font).c_str(), metrics);
  const double pixels =
      font.height < 0 ? -font.height : metrics[0] + metrics[1];
  return twin_line_metrics(font_twin(font.name), pixels, metrics[0],
                           metrics[1]);
}

}  // namespace platform

// The system colours as a classic Windows desktop has them: the window's
// frame, menu and window texts are black.
std::uint32_t resolve_color(TColor color) {
  if (color & clSystemColor) return 0x000000;
  return plain_rgb(color);
}
