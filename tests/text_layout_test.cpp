// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' line-breaking and line-height rules against the machine's
// fonts: the rule must give each of the window's wrapping labels the line
// count its original had, the faces' tables the line heights of the
// original faces, and the faces the machine draws must fit those lines. (The
// rules themselves, with exact measures, are in text_wrap_test.cpp.)
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <string>
#include <vector>

#include "platform/face_metrics.h"
#include "platform/qt/peer.h"
#include "tests/support/window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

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
    const platform::LineMetrics m = platform::face_line_metrics(c.font);
    EXPECT_EQ(m.height, c.height) << c.font.name << " " << c.font.height;
    // The baseline leaves room for the descent inside the line.
    const QFontMetricsF fm(platform::to_qfont(c.font));
    EXPECT_LE(m.ascent + fm.descent(), m.height + 0.5) << c.font.name;
    EXPECT_GE(m.ascent, fm.ascent() - 0.5) << c.font.name;
  }
}

// The window's wrapping labels, set by the rule with their own texts, fonts
// and widths.
class WindowLabelsWrap : public QtWindowTest {};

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
