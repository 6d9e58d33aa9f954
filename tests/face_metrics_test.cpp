// SPDX-License-Identifier: GPL-3.0-or-later
// Texts measured from the built-in faces' tables, with no toolkit: widths
// of words and lines against what Chromium measures in the same faces, the
// lines of every font the window uses, the characters the window can show,
// and every label of the window set into lines by the labels' own rule
// (set_label_lines) at the sizes tests/data/window_layout.txt gives. The
// labels' texts and fonts come from that file (which the window's own
// layout tests hold to the real window) and their wrapping from the
// definition rows that make them; both are built in as texts by CMake.
// It opens no file, draws nothing and runs on every platform.
#include "platform/face_metrics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/answer_check.h"
#include "bench/entry_filter.h"
#include "platform/cp1251.h"
#include "tests/support/layout_dump.h"

namespace face_rows {
extern const char* const kWindowLayout;
extern const char* const kLabelDefinitions;
}  // namespace face_rows

namespace {

using platform::face_line_metrics;
using platform::face_text_width;

const TFont kArial24 = {.name = "Arial", .height = -24};
const TFont kArial19 = {.name = "Arial", .height = -19};
const TFont kArialUnicode16 = {.name = "Arial Unicode MS", .height = -16};
const TFont kSansSerif19 = {.name = "MS Sans Serif", .height = -19};
const TFont kTimesItalic19 = {
    .name = "Times New Roman", .height = -19, .italic = true};

// Widths as Chromium's canvas measures them (measureText) in the same two
// faces, resources/fonts/ as built into the page. Chromium sets each glyph
// at its unhinted advance and sums in floating point, so it agrees with the
// tables to a ten-thousandth of a pixel; 0.01 px leaves room for nothing
// but that. Qt (QFontMetricsF, vertical hinting only) gives the same to
// within 0.2 px on these words and 0.8 px on the longest line of the
// window, as it rounds each advance to 1/64 px.
TEST(FaceTextWidth, MatchesTheBrowsersMeasure) {
  struct Case {
    TFont font;
    const char* text;
    double chromium;
  };
  const Case cases[] = {
      // The window's texts, kerned (Цель работы: 146.31 px unkerned).
      {kArial24, "Цель работы", 144.984375},
      {kArial24, "Готово", 74.109375},
      {kArial24, "ошибка", 84.12890625},
      {kArial19,
       "Экспериментально проверить законы параллельного соединения "
       "проводников.",
       705.42138671875},
      {kArialUnicode16, "Н. А. Ветрова, г. Калуга, 2006", 217.4765625},
      {kSansSerif19, "Цена деления", 125.03076171875},
      {kTimesItalic19, "Проверьте выполнение равенств:", 273.93212890625},
      {kTimesItalic19, "R1 — первого проводника,", 211.041015625},
      // Pairs of capitals, with punctuation and between digits.
      {kArial24, "AVATAR", 88.8984375},
      {kArial24, "Г. Т. У.", 67.46484375},
      {kArial24, "ТУ-11", 62.8125},
      {kArial24, "11", 24.9140625},
      {kArial24, "1,25", 46.7109375},
      // No pair kerns across a space, nor across a change of script.
      {kArial24, " A", 22.67578125},
      {kArial24, "A Ж", 44.8359375},
      {kTimesItalic19, "Ту, Ау, AV", 77.32666015625},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(face_text_width(c.font, c.text), c.chromium, 0.01)
        << c.font.name << " " << c.font.height << ": " << c.text;
}

TEST(FaceTextWidth, WhatTheTablesLackAndWhatIsNoText) {
  const double average = 1187.0 * 24 / 2048;  // Liberation Sans, OS/2
  struct Case {
    const char* what;
    std::string text;
    double expected;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"a character the face lacks is the average advance", "\u263A", average},
      {"it does not kern with its neighbours", "A\u263AV",
       face_text_width(kArial24, "A") + average +
           face_text_width(kArial24, "V")},
      {"a byte that is not UTF-8 is one such character", "\xFF", average},
      {"a sequence cut short too", "\xD0", average},
      {"an overlong form too, byte by byte", "\xC0\xAF", 2 * average},
      {"control characters take no width", "a\tb\x7F",
       face_text_width(kArial24, "ab")},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(face_text_width(kArial24, c.text), c.expected, 1e-9) << c.what;
}

TEST(FaceTextWidth, StylesTheWindowDoesNotUseAreDrawnByTheBuiltInFaces) {
  // A slanted sans keeps the upright's advances; an upright serif is drawn
  // by the italic, the only serif face built in.
  TFont sans_italic = kArial24;
  sans_italic.italic = true;
  TFont times_upright = kTimesItalic19;
  times_upright.italic = false;
  EXPECT_EQ(face_text_width(sans_italic, "Готово"),
            face_text_width(kArial24, "Готово"));
  EXPECT_EQ(face_text_width(times_upright, "равенств"),
            face_text_width(kTimesItalic19, "равенств"));
  // A face the window does not name is drawn by the sans, as the page does.
  EXPECT_EQ(face_text_width({.name = "Tahoma", .height = -24}, "Готово"),
            face_text_width(kArial24, "Готово"));
  // Points are at 96 pixels per inch: 18 points are 24 pixels.
  EXPECT_EQ(face_text_width({.name = "Arial", .height = 18}, "Готово"),
            face_text_width(kArial24, "Готово"));
}

TEST(FaceLineMetrics, TheCellsOfTheWindowsFonts) {
  struct Case {
    TFont font;
    int height;
    int ascent;
  };
  const Case cases[] = {
      // The faces' own lines: the ascent rounded up, the descent rounded.
      {kArial24, 27, 22},
      {kArial19, 22, 18},
      {kTimesItalic19, 21, 17},
      {{.name = "Arial", .height = 18}, 27, 22},
      // The original faces' cells, taller than the twin's.
      {kArialUnicode16, 21, 18},
      {kSansSerif19, 24, 20},
      {{.name = "MS Sans Serif", .height = -11}, 14, 12},
  };
  for (const Case& c : cases) {
    const platform::LineMetrics line = face_line_metrics(c.font);
    EXPECT_EQ(line.height, c.height) << c.font.name << " " << c.font.height;
    EXPECT_EQ(line.ascent, c.ascent) << c.font.name << " " << c.font.height;
  }
}

// One row of window_layout.txt.
struct Row {
  std::string path;
  std::string kind;
  int width = 0;
  int height = 0;
  std::string font;
  std::string text;  // unquoted, with its line breaks
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Eight fields; the text, last, may hold anything.
  for (int i = 0; i < 7; ++i) {
    const std::size_t bar = line.find(" | ", start);
    if (bar == std::string::npos) break;
    out.push_back(line.substr(start, bar - start));
    start = bar + 3;
  }
  out.push_back(line.substr(start));
  return out;
}

std::string unquoted(const std::string& quoted) {
  std::string out;
  if (quoted.size() < 2 || quoted.front() != '"') return out;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 2 < quoted.size()) {
      const char next = quoted[i + 1];
      if (next == 'r' || next == 'n') {
        out += next == 'r' ? '\r' : '\n';
        ++i;
        continue;
      }
    }
    out += quoted[i];
  }
  return out;
}

std::vector<Row> layout_rows() {
  std::vector<Row> rows;
  std::istringstream in(face_rows::kWindowLayout);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = fields(line);
    if (f.size() != 8) continue;
    Row row{.path = f[0], .kind = f[1], .font = f[5], .text = unquoted(f[7])};
    if (std::sscanf(f[3].c_str(), "%dx%d", &row.width, &row.height) != 2)
      continue;
    rows.push_back(row);
  }
  return rows;
}

// "Times New Roman -19 italic clMenuText" as a font (the colour left out).
TFont parse_font(const std::string& text) {
  static const std::regex form(R"(^(.*) (-?\d+)( italic)? \S+$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return {.name = ""};
  return {.name = m[1], .height = std::stoi(m[2]), .italic = m[3].matched};
}

// A label's settings as its definition row gives them.
struct Definition {
  int width = 0;
  bool word_wrap = false;
  bool auto_size = true;
};

std::map<std::string, Definition> label_definitions() {
  std::map<std::string, Definition> out;
  static const std::regex name(R"re(\.name = "(\w+)")re");
  static const std::regex width(R"(\.width = (\d+))");
  std::istringstream in(face_rows::kLabelDefinitions);
  for (std::string line; std::getline(in, line);) {
    if (line.find("Add<TLabel>(") == std::string::npos) continue;
    std::smatch n;
    std::smatch w;
    if (!std::regex_search(line, n, name) || !std::regex_search(line, w, width))
      continue;
    out[n[1]] = {.width = std::stoi(w[1]),
                 .word_wrap = line.find(".word_wrap = true") != line.npos,
                 .auto_size = line.find(".auto_size = false") == line.npos};
  }
  return out;
}

std::string last_name(const std::string& path) {
  return path.substr(path.rfind('.') + 1);
}

TEST(WindowLabels, TheRowsAreAllRead) {
  const std::vector<Row> rows = layout_rows();
  const std::map<std::string, Definition> definitions = label_definitions();
  int labels = 0;
  for (const Row& row : rows) {
    if (row.kind != "TLabel") continue;
    ++labels;
    EXPECT_TRUE(definitions.contains(last_name(row.path)))
        << row.path << ": no definition row makes it";
    EXPECT_FALSE(parse_font(row.font).name.empty()) << row.path;
  }
  EXPECT_GT(rows.size(), 60u);
  EXPECT_FALSE(definitions.empty());
  EXPECT_EQ(labels, static_cast<int>(definitions.size()));
}

// Each label as the labels set themselves: wrapped at its width when it
// wraps, each line as tall as the font's cell. Every height is the table's
// exactly (a line more or a taller cell is a real fault: the aim on two
// lines, the steps 14 px taller); a label sized by its own text may be a few
// pixels off the table's width, as in the window's layout tests, since the
// table's widths are the original faces' hinted ones.
TEST(WindowLabels, TakeTheTablesSizes) {
  const std::map<std::string, Definition> definitions = label_definitions();
  for (const Row& row : layout_rows()) {
    if (row.kind != "TLabel") continue;
    const auto it = definitions.find(last_name(row.path));
    if (it == definitions.end()) continue;  // reported above
    const Definition& d = it->second;
    const TFont font = parse_font(row.font);
    const auto measure = [&font](std::string_view s) {
      return face_text_width(font, s);
    };
    const platform::LabelLines set = platform::set_label_lines(
        row.text, d.width, d.word_wrap, face_line_metrics(font).height, measure,
        measure);
    ASSERT_TRUE(d.auto_size) << row.path << ": a label of fixed size";
    EXPECT_EQ(set.height, row.height)
        << row.path << ": " << set.lines.size() << " lines";
    if (d.word_wrap)
      EXPECT_EQ(set.width, row.width) << row.path;
    else
      EXPECT_NEAR(set.width, row.width, layout::kLabelSlack) << row.path;
  }
}

// The characters of well-formed UTF-8 text.
std::set<char32_t> characters_of(std::string_view utf8) {
  std::set<char32_t> out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int i = 1; i <= extra && pos + i < utf8.size(); ++i)
      code = (code << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3Fu);
    out.insert(code);
    pos += 1 + extra;
  }
  return out;
}

// The characters of every text the window shows: its controls' texts, the
// wrong answer's mark, and whatever the entry fields let the pupil type.
TEST(FaceCharacters, EveryTextTheWindowShowsIsInBothFaces) {
  std::set<char32_t> shown = characters_of(kWrongMark);
  for (const Row& row : layout_rows()) shown.merge(characters_of(row.text));
  for (int key = 1; key < 256; ++key) {
    const char typed = filter_numeric_key(static_cast<char>(key), "");
    if (typed) shown.insert(platform::from_cp1251(typed));
  }
  EXPECT_GT(shown.size(), 60u);
  for (const TFont& font : {kArial24, kTimesItalic19})
    for (const char32_t code : shown)
      if (code >= U' ') {
        EXPECT_TRUE(platform::face_has_character(font, code))
            << font.name << " lacks U+" << std::hex
            << static_cast<unsigned>(code);
      }
}

}  // namespace
