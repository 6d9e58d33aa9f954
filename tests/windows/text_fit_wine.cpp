// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the window whole when the window is shown smaller (run on
// an 800 × 600 Xvfb, where the window is shown at half its size, and on a
// 1024 × 768 one): on every page, each label's lines, as laid out, measure
// no wider than the label on the screen in the font they are drawn in, so
// none is squeezed or cut at the edge, and that font is still of a
// legible size; each speed button's caption fits inside its frame; each
// push button's caption fits between the lines of the focus frame the
// system draws inside its border (the letters' body, ascenders and
// descenders aside), and along it. Each is measured in the font the
// layer draws it in, or gives its window.
#include <algorithm>
#include <string>

#include "platform/ext_controls.h"
#include "platform/std_controls.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/fitted_font.h"
#include "platform/win32/peer.h"
#include "tests/windows/shown_window.h"

namespace {

struct Measured {
  long width = 0;       // the widest line
  long cell = 0;        // a line's cell
  long body = 0;        // a lowercase "о"
  long characters = 0;  // the character height
};

Measured measure(HFONT font, const std::vector<std::wstring>& lines) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  Measured m;
  for (const std::wstring& line : lines) {
    SIZE size{};
    GetTextExtentPoint32W(dc, line.data(), static_cast<int>(line.size()),
                          &size);
    m.width = std::max(m.width, static_cast<long>(size.cx));
  }
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  m.cell = tm.tmHeight;
  m.characters = tm.tmHeight - tm.tmInternalLeading;
  GLYPHMETRICS glyph{};
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  if (GetGlyphOutlineW(dc, L'о', GGO_METRICS, &glyph, 0, nullptr, &identity) !=
      GDI_ERROR)
    m.body = static_cast<long>(glyph.gmBlackBoxY);
  SelectObject(dc, old);
  DeleteDC(dc);
  return m;
}

// The smallest character height that is still read at arm's length on a
// classroom screen.
constexpr long kLegible = 6;

void expect_texts_whole(const TWinControl& parent, int& checked) {
  for (const auto& child : parent.Controls()) {
    const TControl& c = *child;
    const RECT r = platform::to_device(platform::bounds_rect(c));
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    if (const auto* label = dynamic_cast<const TLabel*>(&c)) {
      const auto& lines = platform::native_state(*label).lines;
      if (lines.empty()) continue;
      const Measured m = measure(platform::label_font(*label), lines);
      EXPECT_LE(m.width, w) << c.Name() << ": a line is squeezed or cut";
      EXPECT_GE(m.characters, kLegible) << c.Name();
      ++checked;
    } else if (dynamic_cast<const TSpeedButton*>(&c)) {
      const std::wstring caption = platform::widen(c.Text());
      const Measured m =
          measure(platform::fitted_font(c.Font(), {caption},
                                        {.width = w - 4, .cell_height = h - 2}),
                  {caption});
      EXPECT_LE(m.width, w - 4) << c.Name();
      EXPECT_LE(m.cell, h - 2) << c.Name();
      EXPECT_GE(m.characters, kLegible) << c.Name();
      ++checked;
    } else if (dynamic_cast<const TButton*>(&c)) {
      HWND hwnd = platform::hwnd_of(c);
      const auto font =
          reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
      const std::wstring caption = platform::widen(c.Text());
      const Measured m = measure(font, {caption});
      // The border, a gap of 2 and the frame's line, on each side.
      EXPECT_LE(m.width, w - 8) << c.Name();
      EXPECT_LE(m.body, h - 8) << c.Name() << ": the focus frame crosses it";
      EXPECT_GE(m.characters, kLegible) << c.Name();
      ++checked;
    }
    if (const auto* win = dynamic_cast<const TWinControl*>(&c))
      expect_texts_whole(*win, checked);
  }
}

class TextFitWine : public wine_window::ShownWindowTest {};

TEST_F(TextFitWine, EveryTextIsWholeInTheWindowShownSmaller) {
  ASSERT_LT(platform::device_scale(), 1.0) << "the window is not shown smaller";
  // Each page is shown once, so that its texts are laid out; the task page
  // with the circuit closed, so that its prompt shows too.
  for (TButton* page : {mainForm->Btn_teor, mainForm->Btn_exp1,
                        mainForm->Btn_vopr, mainForm->Btn_tit}) {
    page->Click();
    wine_input::settle();
  }
  mainForm->Btn_exp1->Click();
  mainForm->Img_klchClick(mainForm->Img_klch);
  wine_input::settle();
  int checked = 0;
  expect_texts_whole(*mainForm, checked);
  // The window's 11 labels, 3 speed buttons and 5 push buttons.
  EXPECT_GE(checked, 19);
}

}  // namespace
