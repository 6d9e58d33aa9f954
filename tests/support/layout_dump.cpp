// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout as text and its comparison with the expected dump;
// see layout_dump.h.
#include "tests/support/layout_dump.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/control_description.h"

namespace layout {
namespace {

// Writes a control tree as rows of text and compares such rows with a stored list. The recursion
// puts each control's row before those of its children and joins names with dots, so a child B of
// A has the path A.B. For the comparison, rows are paired by position and split back into columns,
// which ties the column order written here to the indexes used in differences().
void dump_into(const TWinControl& parent, const std::string& prefix,
               std::vector<std::string>& out) {
  for (const auto& child : parent.Controls()) {
    const TControl& c = *child;
    const std::string path = prefix + c.Name();
    std::ostringstream line;
    line << path << " | " << c.KindName() << " | " << c.Left() << "," << c.Top()
         << " | " << c.Width() << "x" << c.Height() << " | "
         << (c.Visible() ? "shown" : "hidden") << " | "
         << platform::font_description(c) << " | "
         << platform::look_description(c) << " | "
         << (platform::has_text(c) ? platform::quoted_text(c.Text()) : "-");
    out.push_back(line.str());
    if (auto* win = dynamic_cast<const TWinControl*>(&c))
      dump_into(*win, path + ".", out);
  }
}

// Seven cuts give at most eight columns. A row with fewer separators yields fewer, which
// differences() reports as a mismatch.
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
  // "120x17" is read as 120, the x, then 17. With a slack of 3, 123x14 still matches it and 124x17
  // does not.
  std::istringstream(measured) >> mw >> x >> mh;
  std::istringstream(table) >> tw >> x >> th;
  return std::abs(mw - tw) <= kLabelSlack && std::abs(mh - th) <= kLabelSlack;
}

}  // namespace

std::vector<std::string> dump(const TWinControl& parent) {
  std::vector<std::string> out;
  dump_into(parent, "", out);
  return out;
}

std::vector<std::string> read_expected(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  return rows;
}

std::vector<std::string> differences(const std::vector<std::string>& actual,
                                     const std::vector<std::string>& expected,
                                     const std::set<std::string>& any_size) {
  std::vector<std::string> out;
  // Pairing is by position, so one inserted row makes the rows after it differ too.
  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto a = fields(actual[i]);
    const auto e = fields(expected[i]);
    // Equal column counts are required first, which keeps e[k] within range below.
    bool same = a.size() == e.size();
    for (std::size_t k = 0; same && k < a.size(); ++k) {
      // Column 3 is the size and column 1 the kind; other columns, and the sizes of other kinds,
      // must match exactly.
      const bool label_size = k == 3 && a[1] == "TLabel";
      same = label_size ? any_size.contains(a[0]) || near_size(a[k], e[k])
                        : a[k] == e[k];
    }
    if (!same)
      out.push_back("row " + std::to_string(i + 1) + "\n  expected: " +
                    expected[i] + "\n    actual: " + actual[i]);
  }
  // n is the index of the first row without a partner: with 40 dumped and 41 expected,
  // expected[40] is shown.
  if (actual.size() != expected.size())
    out.push_back("rows: " + std::to_string(actual.size()) + " dumped, " +
                  std::to_string(expected.size()) +
                  " expected; first unmatched: " +
                  (actual.size() > n ? actual[n] : expected[n]));
  return out;
}

}  // namespace layout
