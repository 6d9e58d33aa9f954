// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' line-breaking and line-height rules with a measure of one
// pixel per byte, so every boundary is exact, and with ascents and descents
// given as numbers. No font and no window: this suite runs on every platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_layout.h"

namespace {

using Lines = std::vector<std::string>;

double one_px_per_byte(std::string_view s) {
  return static_cast<double>(s.size());
}

std::string repeat(char c, int n) { return std::string(n, c); }

TEST(WrapText, BreaksAsTheLabelsDo) {
  struct Case {
    const char* what;
    std::string text;
    int width;
    Lines expected;
  };
  const Case cases[] = {
      {"empty text is one empty line", "", 100, {""}},
      {"CR LF and LF both break", "ab\r\ncd\nef", 100, {"ab", "cd", "ef"}},
      {"three CR LF leave two empty lines",
       "ab\r\n\r\n\r\ncd",
       100,
       {"ab", "", "", "cd"}},
      {"words are set greedily", "aaa bbb ccc ddd", 8, {"aaa bbb", "ccc ddd"}},
      {"a line exactly the width fits", "aaaa bbbbb", 10, {"aaaa bbbbb"}},
      {"up to 2 % over the width still fits",
       repeat('a', 50) + " " + repeat('b', 51),
       100,
       {repeat('a', 50) + " " + repeat('b', 51)}},
      {"beyond 2 % over the width breaks",
       repeat('a', 50) + " " + repeat('b', 52),
       100,
       {repeat('a', 50), repeat('b', 52)}},
      {"the spaces at a break are dropped",
       "1.  aaaa  bbbb",
       8,
       {"1.  aaaa", "bbbb"}},
      {"a break before a run of spaces drops them all",
       "aaaaaa  bb",
       7,
       {"aaaaaa", "bb"}},
      {"a word wider than the label stands alone",
       "a wordtoolong b",
       5,
       {"a", "wordtoolong", "b"}},
      {"leading spaces stay", "  ab cd", 5, {"  ab", "cd"}},
      {"each paragraph wraps on its own",
       "aa bb\r\ncc dd",
       4,
       {"aa", "bb", "cc", "dd"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::wrap_text(c.text, c.width, one_px_per_byte), c.expected)
        << c.what;
}

TEST(LineMetrics, AscentRoundsUpDescentToNearest) {
  struct Case {
    double ascent, descent;
    int height, baseline;
  };
  const Case cases[] = {
      {17.20, 4.03, 22, 18},  // Liberation Sans at 19 px
      {21.73, 5.09, 27, 22},  // Liberation Sans at 24 px
      {16.94, 4.11, 21, 17},  // Liberation Serif at 19 px
      {18.0, 4.5, 23, 18},    // whole pixels stay, halves round up
  };
  for (const Case& c : cases) {
    const platform::LineMetrics m = platform::line_metrics(c.ascent, c.descent);
    EXPECT_EQ(m.height, c.height) << c.ascent << " / " << c.descent;
    EXPECT_EQ(m.ascent, c.baseline) << c.ascent << " / " << c.descent;
  }
}

}  // namespace
