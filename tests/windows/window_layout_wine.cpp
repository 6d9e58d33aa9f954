// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 window against its definition, under Wine on an X server: the
// program's window is created and shown as the program does it, every
// control is dumped as the Linux layout test dumps it and compared with the
// same tests/data/window_layout.txt (labels within the same slack), and
// every windowed control's real window is checked against what the layer
// reports: its place and size in its parent, its visibility and its window
// text (the caption of buttons and frames, which Windows' accessibility
// reads as their name), and the names Windows' accessibility (MSAA) gives
// the windowed controls; and that a window of the backend's own classes
// (the form, the frames) is its control's already while it is being made.
// Display requests go to a stand-in that accepts them, so the X screen
// keeps its size.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/peer.h"
#include "tests/support/layout_dump.h"
#include "tests/windows/shown_window.h"

// clang-format off
#include <oleacc.h>  // after windows.h
// clang-format on

#ifndef LAB_LAYOUT_FILE
#error "LAB_LAYOUT_FILE names tests/data/window_layout.txt as Wine sees it"
#endif

namespace {

// Labels whose faces Wine lacks; their stand-ins set other lines, so their
// sizes are not compared. Everything else of their rows is.
const std::set<std::string> kWineFaceStandIns = {
    // "Arial Unicode MS" (16 px, 21-px lines) is no Wine font: Wine gives
    // Liberation Sans, whose lines are 17 px.
    "GB0.Label1",
    // "MS Sans Serif" at 19-px characters: Wine's bitmap set gives its
    // 20-px cell (16-px characters), where the original has its 24-px one.
    "GB2.Label8",
};

class WindowLayoutWine : public wine_window::ShownWindowTest {};

TEST_F(WindowLayoutWine, EveryControlIsAsTheTablesGiveIt) {
  const std::vector<std::string> actual = layout::dump(*mainForm);
  const std::vector<std::string> expected =
      layout::read_expected(LAB_LAYOUT_FILE);
  ASSERT_FALSE(expected.empty()) << "cannot read " << LAB_LAYOUT_FILE;

  // A full dump next to the build, to compare by eye when this fails.
  std::ofstream out("window_layout.actual.txt");
  for (const auto& line : actual) out << line << "\n";

  for (const std::string& difference :
       layout::differences(actual, expected, kWineFaceStandIns))
    ADD_FAILURE() << difference;
}

void expect_real_windows_agree(const TWinControl& parent) {
  for (const auto& child : parent.Controls()) {
    const auto* win = dynamic_cast<const TWinControl*>(child.get());
    if (!win) continue;
    HWND hwnd = platform::hwnd_of(*win);
    ASSERT_TRUE(IsWindow(hwnd)) << win->Name();
    EXPECT_EQ(GetParent(hwnd), platform::hwnd_of(parent)) << win->Name();
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, win->Left()) << win->Name();
    EXPECT_EQ(r.top, win->Top()) << win->Name();
    EXPECT_EQ(r.right - r.left, win->Width()) << win->Name();
    EXPECT_EQ(r.bottom - r.top, win->Height()) << win->Name();
    EXPECT_EQ((GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0,
              win->Visible())
        << win->Name();
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    EXPECT_EQ(platform::narrow(text), win->Text()) << win->Name();
    expect_real_windows_agree(*win);
  }
}

TEST_F(WindowLayoutWine, RealWindowsAreWhereTheLayerSays) {
  expect_real_windows_agree(*mainForm);
  // The window: a dialog frame with a caption and a close box only, the
  // outer size the program gives it, centred on the requested 1600 × 900.
  HWND form = platform::hwnd_of(*mainForm);
  const LONG style = GetWindowLongW(form, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  RECT outer{};
  GetWindowRect(form, &outer);
  EXPECT_EQ(outer.right - outer.left, 1590);
  EXPECT_EQ(outer.bottom - outer.top, 790);
  EXPECT_EQ(outer.left, (1600 - 1590) / 2);
  EXPECT_EQ(outer.top, (900 - 790) / 2);
  EXPECT_EQ(mainForm->ClientWidth(), 1584);
  // The window itself holds the focus when it first shows.
  EXPECT_EQ(GetFocus(), form);
}

// What MSAA calls a window's own object, or what it failed with.
std::string accessible_name(HWND hwnd) {
  IAccessible* object = nullptr;
  const HRESULT found = AccessibleObjectFromWindow(
      hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
      reinterpret_cast<void**>(&object));
  if (FAILED(found) || !object) return "(no accessible object)";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT named = object->get_accName(self, &name);
  object->Release();
  if (FAILED(named) || !name) return "(no name)";
  const std::string out = platform::narrow(name);
  SysFreeString(name);
  return out;
}

// Push buttons and frames are named by their captions. (Entry fields are
// named through the system's property service, which Wine 8 does not
// implement: E_NOTIMPL, so they cannot be checked here.)
TEST_F(WindowLayoutWine, CaptionedControlsAreNamedForScreenReaders) {
  const std::pair<const TControl*, const char*> names[] = {
      {mainForm->Btn_tit, "титульный лист"},
      {mainForm->Btn_exp1, "задание"},
      {mainForm->Btn_close, "выход"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(accessible_name(platform::hwnd_of(*control)), name)
        << control->Name();
}

// What control_of answered once each window of the backend's classes had
// handled WM_CREATE.
struct Created {
  HWND hwnd;
  const TControl* control;
};
std::vector<Created> g_created;

LRESULT CALLBACK after_message(int code, WPARAM wp, LPARAM lp) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lp);
  if (code == HC_ACTION && sent->message == WM_CREATE) {
    wchar_t name[64] = {};
    GetClassNameW(sent->hwnd, name, 64);
    if (lstrcmpW(name, platform::form_class()) == 0 ||
        lstrcmpW(name, platform::frame_class()) == 0)
      g_created.push_back({sent->hwnd, platform::control_of(sent->hwnd)});
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

// The form and every frame come with their control to their window's
// creation, so what the system sends while CreateWindowExW runs already
// finds the control whose window it is.
TEST(WindowCreationWine, FormAndFramesAreTheirControlsWhileBeingMade) {
  wine_window::accept_display_requests();
  ASSERT_TRUE(Application.Initialize());
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, after_message, nullptr,
                                 GetCurrentThreadId());
  ASSERT_TRUE(hook);
  Application.CreateForm(mainForm);
  platform::Lifecycle::build_all(*mainForm);
  UnhookWindowsHookEx(hook);
  int forms = 0;
  for (const Created& made : g_created) {
    ASSERT_TRUE(made.control) << "a window made without its control";
    EXPECT_EQ(platform::native_hwnd(*made.control), made.hwnd)
        << made.control->Name();
    forms += made.control == mainForm;
  }
  EXPECT_EQ(forms, 1);
  EXPECT_GT(g_created.size(), 1u) << "no frame was made";
  wine_window::close();
  platform::set_display_backend({});
}

}  // namespace
