// The labels' line-breaking and line-height rules: first with a measure of
// one pixel per byte, so every boundary is exact; then with the machine's
// fonts, where the rule must give each of the window's wrapping labels the
// line count its original had.
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <string>
#include <vector>

#include "platform/qt/peer.h"
#include "tests/support/window_fixture.h"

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

TEST(LineMetrics, MachineFontsGiveTheOriginalFacesLineHeights) {
  struct Case {
    TFont font;
    int height;
  };
  const Case cases[] = {
      {{.name = "Arial", .height = -19}, 22},
      {{.name = "Arial", .height = -24}, 27},
      {{.name = "Times New Roman", .height = -19, .italic = true}, 21},
      {{.name = "Arial Unicode MS", .height = -16}, 21},
      {{.name = "MS Sans Serif", .height = -19}, 24},
  };
  for (const Case& c : cases) {
    const platform::LineMetrics m = platform::line_metrics(c.font);
    EXPECT_EQ(m.height, c.height) << c.font.name << " " << c.font.height;
    // The baseline leaves room for the descent inside the line.
    const QFontMetricsF fm(platform::to_qfont(c.font));
    EXPECT_LE(m.ascent + fm.descent(), m.height + 0.5) << c.font.name;
    EXPECT_GE(m.ascent, fm.ascent() - 0.5) << c.font.name;
  }
}

// The window's wrapping labels, set by the rule with their own texts, fonts
// and widths.
class WindowLabelsWrap : public WindowTest {};

TEST_F(WindowLabelsWrap, IntoTheLineCountsOfTheOriginal) {
  Start();
  struct Case {
    const char* label;
    int lines;
    const char* first_line_ends;  // the first line's last word
  };
  const Case cases[] = {
      {"Label5", 1, "проводников."},     // the aim: 705 px in a 697-px label
      {"Label7", 2, nullptr},            // the equipment
      {"Label6", 14, "электрического"},  // the nine steps
      {"Label44", 6, "цепи,"},           // the two questions
      {"Lbl_rez", 3, "и"},  // "Результаты измерений и вычислений ..."
  };
  for (const Case& c : cases) {
    const TControl* label = form().FindControl(c.label);
    ASSERT_NE(label, nullptr) << c.label;
    const QFontMetricsF fm(platform::to_qfont(label->Font()));
    const auto measure = [&fm](std::string_view s) {
      return fm.horizontalAdvance(QString::fromUtf8(s.data(), s.size()));
    };
    const Lines lines =
        platform::wrap_text(label->Text(), label->Width(), measure);
    EXPECT_EQ(static_cast<int>(lines.size()), c.lines) << c.label;
    if (c.first_line_ends) {
      EXPECT_TRUE(lines.front().ends_with(c.first_line_ends))
          << c.label << ": " << lines.front();
    }
    for (const std::string& line : lines)
      EXPECT_TRUE(platform::fits(measure(line), label->Width()))
          << c.label << ": " << line;
  }
}

}  // namespace
