// SPDX-License-Identifier: GPL-3.0-or-later
// The line-breaking and line-height rules of the window's labels; see
// text_layout.h.
#include "platform/text_layout.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool fits(double measured, int width) {
  return measured <= width * kWrapTolerance;
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  lines.push_back(current);
  return lines;
}

namespace {

// Sets one paragraph (no line breaks of its own) into lines.
void wrap_paragraph(std::string_view paragraph, int width,
                    const MeasureText& measure, std::vector<std::string>& out) {
  std::string line;
  std::size_t pos = 0;
  // Spaces before the first word belong to the first line.
  while (pos < paragraph.size() && paragraph[pos] == ' ') ++pos;
  line = std::string(paragraph.substr(0, pos));
  bool has_word = false;
  while (pos < paragraph.size()) {
    std::size_t end = paragraph.find(' ', pos);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(pos, end - pos);
    std::size_t next = end;
    while (next < paragraph.size() && paragraph[next] == ' ') ++next;
    const std::string_view spaces = paragraph.substr(end, next - end);

    std::string candidate = line;
    candidate += word;
    if (has_word && !fits(measure(candidate), width)) {
      // Break at the spaces before this word; they are not drawn.
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out.push_back(line);
      candidate = std::string(word);
    }
    line = std::move(candidate);
    line += spaces;
    has_word = true;
    pos = next;
  }
  while (has_word && !line.empty() && line.back() == ' ') line.pop_back();
  out.push_back(line);
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, int width,
                                   const MeasureText& measure) {
  std::vector<std::string> out;
  for (const std::string& paragraph : split_lines(text))
    wrap_paragraph(paragraph, width, measure, out);
  return out;
}

LabelLines set_label_lines(std::string_view text, int width, bool word_wrap,
                           int line_height, const MeasureText& measure,
                           const MeasureText& drawn) {
  LabelLines out;
  out.lines = word_wrap ? wrap_text(text, width, measure) : split_lines(text);
  double widest = 0;
  for (const std::string& line : out.lines) {
    out.widths.push_back(drawn(line));
    widest = std::max(widest, out.widths.back());
  }
  out.width = word_wrap ? width : static_cast<int>(std::ceil(widest - 1e-6));
  out.height = line_height * static_cast<int>(out.lines.size());
  return out;
}

LineMetrics line_metrics(double ascent, double descent) {
  // A hair above a whole pixel counts as that pixel: metrics arrive as
  // fixed-point values turned into doubles.
  constexpr double kEpsilon = 1e-6;
  const int above = static_cast<int>(std::ceil(ascent - kEpsilon));
  return {above + static_cast<int>(std::lround(descent)), above};
}

}  // namespace platform
