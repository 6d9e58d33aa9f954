// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown smaller on a screen too small for it (run on a 1024 × 768
// Xvfb, where 1024 less Wine's 6-pixel frame over the client's 1584 gives a
// scale of 0.642): every real window at its laid-out bounds times the
// scale, each edge rounded on its own, each window's font made at the
// scaled character height, the whole window inside the work area, and the
// form's own size still as laid out, and a screen reader told the places
// the screen shows. The layout the program reads is
// checked against the expected file by window_layout_wine on the same
// screen.
#include <oleacc.h>  // after windows.h

#include <cmath>
#include <string>

#include "platform/std_controls.h"
#include "platform/win32/peer.h"
#include "tests/windows/shown_window.h"

namespace {

constexpr double kScale = 0.642;

int scaled(int logical) {
  return static_cast<int>(std::lround(logical * kScale));
}

// The character height (negative: in pixels) the control's font asks for.
int asked_height(const TFont& font) {
  return font.height < 0 ? font.height : -MulDiv(font.height, 96, 72);
}

void expect_scaled_windows(const TWinControl& parent) {
  for (const auto& child : parent.Controls()) {
    const auto* win = dynamic_cast<const TWinControl*>(child.get());
    if (!win) continue;
    HWND hwnd = platform::hwnd_of(*win);
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, scaled(win->Left())) << win->Name();
    EXPECT_EQ(r.top, scaled(win->Top())) << win->Name();
    EXPECT_EQ(r.right, scaled(win->Left() + win->Width())) << win->Name();
    EXPECT_EQ(r.bottom, scaled(win->Top() + win->Height())) << win->Name();
    // The system's buttons and fields draw their texts in the font they
    // were given; the layer's frames draw theirs themselves.
    wchar_t window_class[16] = {};
    GetClassNameW(hwnd, window_class, 16);
    if (lstrcmpiW(window_class, L"Button") == 0 ||
        lstrcmpiW(window_class, L"Edit") == 0) {
      LOGFONTW font{};
      auto handle =
          reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
      ASSERT_TRUE(handle && GetObjectW(handle, sizeof font, &font))
          << win->Name();
      EXPECT_EQ(font.lfHeight, -scaled(-asked_height(win->Font())))
          << win->Name();
    }
    expect_scaled_windows(*win);
  }
}

class WindowFitWine : public wine_window::ShownWindowTest {};

TEST_F(WindowFitWine, RealWindowsAreTheLayoutScaled) {
  // The form reads as laid out; its window is the scaled size.
  EXPECT_EQ(mainForm->ClientWidth(), 1584);
  HWND form = platform::hwnd_of(*mainForm);
  RECT client{};
  GetClientRect(form, &client);
  EXPECT_EQ(client.right, scaled(mainForm->Width()));
  EXPECT_EQ(client.bottom, scaled(mainForm->Height()));
  expect_scaled_windows(*mainForm);
}

TEST_F(WindowFitWine, TheWholeWindowIsInsideTheWorkArea) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT outer{};
  GetWindowRect(platform::hwnd_of(*mainForm), &outer);
  EXPECT_GE(outer.left, work.left);
  EXPECT_GE(outer.top, work.top);
  EXPECT_LE(outer.right, work.right);
  EXPECT_LE(outer.bottom, work.bottom);
}

// What MSAA reports as a window's client object's place on the screen.
RECT accessible_location(HWND hwnd) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                        IID_IAccessible,
                                        reinterpret_cast<void**>(&object))) ||
      !object)
    return {};
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  LONG x = 0, y = 0, w = 0, h = 0;
  const HRESULT located = object->accLocation(&x, &y, &w, &h, self);
  object->Release();
  if (FAILED(located)) return {};
  return {x, y, x + w, y + h};
}

TEST_F(WindowFitWine, ScreenReadersAreToldWhereTheScreenShowsEachButton) {
  int buttons = 0;
  for (const auto& child : mainForm->Controls()) {
    if (!dynamic_cast<const TButton*>(child.get()) || !child->Visible())
      continue;
    ++buttons;
    HWND hwnd = platform::hwnd_of(*child);
    RECT shown{};
    GetWindowRect(hwnd, &shown);
    const RECT told = accessible_location(hwnd);
    EXPECT_TRUE(EqualRect(&shown, &told))
        << child->Name() << ": shown " << shown.left << "," << shown.top << " "
        << shown.right - shown.left << "x" << shown.bottom - shown.top
        << ", told " << told.left << "," << told.top << " "
        << told.right - told.left << "x" << told.bottom - told.top;
  }
  EXPECT_GE(buttons, 4);
}

}  // namespace
