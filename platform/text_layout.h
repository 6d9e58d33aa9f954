// Breaking a label's text into lines, the way the window's labels do it:
// the text's own CR LF (or LF) breaks always start a new line; with word
// wrap, words are set greedily and a line breaks at a space once the next
// word would make it wider than the label. A single word wider than the
// label stands alone on its line, overhanging. Nothing here draws.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using MeasureText = std::function<double(std::string_view utf8)>;

// How much wider than the label a line may measure and still fit. The
// window's texts were laid out with a font's hinted advances; the
// machine's metric-compatible fonts run a little wider, so a line is
// allowed that much overhang before it wraps.
constexpr double kWrapTolerance = 1.02;

std::vector<std::string> split_lines(std::string_view text);
std::vector<std::string> wrap_text(std::string_view text, int width,
                                   const MeasureText& measure);

}  // namespace platform
