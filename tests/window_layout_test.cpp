// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window against its definition: every control of the four pages
// and the button bar (name, kind, bounds, visibility, text, font, colour and
// look) is dumped as one line and compared with tests/data/window_layout.txt,
// written from the window's tables. Labels size themselves to their text in
// the machine's fonts, so their sizes may differ from the table by a few
// pixels; everything else must match exactly. Also: the three text pages
// look the same after the pupil has been elsewhere.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/std_controls.h"
#include "tests/support/layout_dump.h"
#include "tests/support/window_fixture.h"

namespace {

std::string expected_path() {
  return (std::filesystem::path(__FILE__).parent_path() /
          "data/window_layout.txt")
      .string();
}

class WindowLayout : public QtWindowTest {
 protected:
  QImage Grab(const TControl* page) { return widget(page)->grab().toImage(); }
};

TEST_F(WindowLayout, EveryControlIsAsTheTablesGiveIt) {
  Start();
  const std::vector<std::string> actual = layout::dump(form());
  const std::vector<std::string> expected =
      layout::read_expected(expected_path());
  ASSERT_FALSE(expected.empty()) << "cannot read " << expected_path();

  // A full dump next to the build, to compare by eye when this fails.
  std::ofstream out("window_layout.actual.txt");
  for (const auto& line : actual) out << line << "\n";

  for (const std::string& difference : layout::differences(actual, expected))
    ADD_FAILURE() << difference;
}

TEST_F(WindowLayout, TextPagesLookTheSameAfterThePupilWasElsewhere) {
  Start();
  struct Page {
    TGroupBox* frame;
    TButton* button;
  };
  const Page pages[] = {{form().GB0, form().Btn_tit},
                        {form().GB1, form().Btn_teor},
                        {form().GB3, form().Btn_vopr}};
  std::vector<QImage> before;
  for (const Page& p : pages) {
    Click(p.button);
    before.push_back(Grab(p.frame));
  }
  // Visit the task page and work the bench a little on the way.
  Click(form().Btn_exp1);
  Click(form().Img_klch);
  Focus(form().Edit1);
  Type("1.6");
  Click(form().Btn_prov);
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    Click(pages[i].button);
    EXPECT_EQ(Grab(pages[i].frame), before[i]) << pages[i].frame->Name();
  }
}

}  // namespace
