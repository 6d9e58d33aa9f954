// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking a label's text into lines and sizing those lines, the way the
// window's labels were laid out. The text's own CR LF (or LF) breaks always
// start a new line; with word wrap, words are set greedily and a line breaks
// at a run of spaces (which is dropped) once the next word would no longer
// fit. A single word wider than the label stands alone on its line. Nothing
// here draws or knows a font: widths come from the caller's measure.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using MeasureText = std::function<double(std::string_view utf8)>;

// How much wider than the label a line may measure and still fit. The
// window's texts were set with the hinted advances of the original faces;
// their metric twins here (Liberation Sans and Serif) run up to about 1.5 %
// wider, so the aim text (705 px) must still fit its 697-px label, while at
// 2.7 % the procedure would lose a line it had. 1.02 sits inside that
// window with room on both sides. A line that fits only through this
// allowance is drawn condensed to the label's width.
constexpr double kWrapTolerance = 1.02;

// True when a line measuring `measured` pixels fits a label `width` wide.
bool fits(double measured, int width);

std::vector<std::string> split_lines(std::string_view text);
std::vector<std::string> wrap_text(std::string_view text, int width,
                                   const MeasureText& measure);

// A label's text set into lines as a label sets it: with word wrap broken
// to fit `width` (by `measure`), else at its own line breaks; each line's
// width as drawn (by `drawn`, which may measure otherwise than the breaks
// go by); and the size an auto-sized label takes: a wrapping label keeps
// its width, any other the widest line's, rounded up; every label the
// height of its lines.
struct LabelLines {
  std::vector<std::string> lines;
  std::vector<double> widths;
  int width = 0;
  int height = 0;
};
LabelLines set_label_lines(std::string_view text, int width, bool word_wrap,
                           int line_height, const MeasureText& measure,
                           const MeasureText& drawn);

// One line of text: its height and the baseline's distance from its top.
struct LineMetrics {
  int height;
  int ascent;
};

// A line from the font's ascent and descent in pixels: the ascent rounded
// up, the descent to the nearest pixel. This gives the cells the original
// faces had at the sizes the window uses (Arial 22 px at 19-px characters,
// 27 at 24; Times New Roman 21 at 19).
LineMetrics line_metrics(double ascent, double descent);

}  // namespace platform
