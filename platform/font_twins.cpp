// SPDX-License-Identifier: GPL-3.0-or-later
// The metric twins' table lookup and their lines; see font_twins.h.
#include "platform/font_twins.h"

#include <cmath>

namespace platform {

const FontTwin* font_twin(std::string_view wanted) {
  for (const FontTwin& t : kFontTwins)
    if (wanted == t.wanted) return &t;
  return nullptr;
}

LineMetrics twin_line_metrics(const FontTwin* twin, double pixels,
                              double ascent, double descent) {
  if (twin && twin->cell > 0) {
    const int height = static_cast<int>(std::lround(pixels * twin->cell));
    return {height, height - static_cast<int>(std::lround(descent))};
  }
  return line_metrics(ascent, descent);
}

}  // namespace platform
