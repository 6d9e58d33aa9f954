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
#include <sstream>
#include <string>
#include <vector>

#include "platform/ext_controls.h"
#include "platform/std_controls.h"
#include "tests/support/window_fixture.h"

namespace {

// How far a label's measured size may be from its table size.
constexpr int kLabelSlack = 3;

std::string color_name(TColor color) {
  static const std::pair<TColor, const char*> kNames[] = {
      {clBlack, "clBlack"},
      {clMaroon, "clMaroon"},
      {clGreen, "clGreen"},
      {clGray, "clGray"},
      {clRed, "clRed"},
      {clWhite, "clWhite"},
      {clWindowFrame, "clWindowFrame"},
      {clMenuText, "clMenuText"},
      {clWindowText, "clWindowText"},
  };
  for (const auto& [value, name] : kNames)
    if (value == color) return name;
  std::ostringstream hex;
  hex << "0x" << std::hex << color;
  return hex.str();
}

std::string escaped(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

// What a control's kind adds: a shape's pen and fill, an image's picture
// size, transparency and cursor, a focusable control's tab order and an
// edit's typing limit.
std::string look(const TControl& c) {
  std::vector<std::string> parts;
  if (auto* shape = dynamic_cast<const TShape*>(&c)) {
    parts.push_back("pen=" + color_name(shape->Pen()));
    if (shape->Filled()) parts.push_back("filled");
  }
  if (auto* image = dynamic_cast<const TImage*>(&c)) {
    const TPicture& p = image->Picture();
    parts.push_back(p.Empty() ? "no picture"
                              : "picture=" + std::to_string(p.Width()) + "x" +
                                    std::to_string(p.Height()));
    if (image->Transparent() && p.HasTransparency())
      parts.push_back("transparent");
    if (c.Cursor() == TCursor::HandPoint) parts.push_back("hand");
  }
  if (c.IsWindowed() && c.TabOrder() >= 0)
    parts.push_back("tab=" + std::to_string(c.TabOrder()));
  if (auto* edit = dynamic_cast<const TEdit*>(&c); edit && edit->MaxLength())
    parts.push_back("max=" + std::to_string(edit->MaxLength()));
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out.empty() ? "-" : out;
}

bool has_text(const TControl& c) {
  return !dynamic_cast<const TImage*>(&c) && !dynamic_cast<const TShape*>(&c);
}

std::string font_of(const TControl& c) {
  if (!has_text(c)) return "-";
  const TFont& f = c.Font();
  return f.name + " " + std::to_string(f.height) + (f.italic ? " italic" : "") +
         " " + color_name(f.color);
}

// One line per control, depth first in creation order:
// path | kind | left,top | width x height | shown/hidden | font | look | text
void dump(const TWinControl& parent, const std::string& prefix,
          std::vector<std::string>& out) {
  for (const auto& child : parent.Controls()) {
    const TControl& c = *child;
    const std::string path = prefix + c.Name();
    std::ostringstream line;
    line << path << " | " << c.KindName() << " | " << c.Left() << "," << c.Top()
         << " | " << c.Width() << "x" << c.Height() << " | "
         << (c.Visible() ? "shown" : "hidden") << " | " << font_of(c) << " | "
         << look(c) << " | " << (has_text(c) ? escaped(c.Text()) : "-");
    out.push_back(line.str());
    if (auto* win = dynamic_cast<const TWinControl*>(&c))
      dump(*win, path + ".", out);
  }
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (int i = 0; i < 7; ++i) {  // the text, last, may hold the separator
    const std::size_t bar = line.find(" | ", pos);
    if (bar == std::string::npos) break;
    out.push_back(line.substr(pos, bar - pos));
    pos = bar + 3;
  }
  out.push_back(line.substr(pos));
  return out;
}

// Whether a measured label size is within the slack of the table's.
bool near_size(const std::string& measured, const std::string& table) {
  int mw = 0, mh = 0, tw = 0, th = 0;
  char x = 0;
  std::istringstream(measured) >> mw >> x >> mh;
  std::istringstream(table) >> tw >> x >> th;
  return std::abs(mw - tw) <= kLabelSlack && std::abs(mh - th) <= kLabelSlack;
}

std::vector<std::string> expected_layout() {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "data/window_layout.txt";
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  return rows;
}

class WindowLayout : public WindowTest {
 protected:
  QImage Grab(const TControl* page) { return widget(page)->grab().toImage(); }
};

TEST_F(WindowLayout, EveryControlIsAsTheTablesGiveIt) {
  Start();
  std::vector<std::string> actual;
  dump(form(), "", actual);
  const std::vector<std::string> expected = expected_layout();

  // A full dump next to the build, to compare by eye when this fails.
  std::ofstream("window_layout.actual.txt") << [&] {
    std::string all;
    for (const auto& l : actual) all += l + "\n";
    return all;
  }();

  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto a = fields(actual[i]);
    const auto e = fields(expected[i]);
    ASSERT_EQ(a.size(), e.size()) << actual[i];
    bool same = true;
    for (std::size_t k = 0; k < a.size(); ++k) {
      const bool label_size = k == 3 && a[1] == "TLabel";
      same &= label_size ? near_size(a[k], e[k]) : a[k] == e[k];
    }
    EXPECT_TRUE(same) << "row " << i + 1 << "\n  expected: " << expected[i]
                      << "\n    actual: " << actual[i];
  }
  EXPECT_EQ(actual.size(), expected.size())
      << "first unmatched row: "
      << (actual.size() > n     ? actual[n]
          : expected.size() > n ? expected[n]
                                : "");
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
