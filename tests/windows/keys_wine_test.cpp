// SPDX-License-Identifier: GPL-3.0-or-later
// The old library's key rules on the Win32 window, under Wine on an X
// server: real keyboard and mouse input (SendInput) goes through the
// system's queue, TranslateMessage and the layer's own message step, as in
// the program's loop. Covered: typed characters go to the focused control
// alone (Esc closes only at the window itself), the entry filter and the
// typing limit, Ctrl+V as character 22 (discarded by the filter) against
// Shift+Insert (pasted, cut to the limit), text the program sets is never
// cut, Ctrl+Backspace deleting nothing, the tab order, Enter and Space on
// push buttons, Tab into a field selecting its text where a click only
// places the caret, a field of a hidden page keeping the focus, speed buttons
// never taking it, the hand cursor on the switch, and a double click on it
// as one click. Display requests go to a stand-in that accepts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/peer.h"
#include "tests/windows/real_input.h"
#include "tests/windows/shown_window.h"

namespace {

void settle() { wine_input::settle(4, 25); }

void send_key(WORD vk, bool up) {
  INPUT in = wine_input::key_input(vk, up);
  SendInput(1, &in, sizeof in);
}

// A key, with the modifiers held down around it.
void press(WORD vk, std::vector<WORD> modifiers = {}) {
  for (WORD m : modifiers) send_key(m, false);
  send_key(vk, false);
  send_key(vk, true);
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
    send_key(*m, true);
  settle();
}

// Digits, full stops and commas as the keyboard types them.
void type(const std::string& text) {
  for (const char c : text) {
    const SHORT scan = VkKeyScanW(static_cast<WCHAR>(c));
    std::vector<WORD> modifiers;
    if (scan & 0x100) modifiers.push_back(VK_SHIFT);
    press(static_cast<WORD>(scan & 0xFF), modifiers);
  }
}

// The mouse at the middle of a control, and with `click` a left click.
void mouse_on(const TControl& control, bool click) {
  POINT at{control.Left() + control.Width() / 2,
           control.Top() + control.Height() / 2};
  ClientToScreen(platform::hwnd_of(*control.Parent()), &at);
  const int w = GetSystemMetrics(SM_CXSCREEN);
  const int h = GetSystemMetrics(SM_CYSCREEN);
  INPUT in[3] = {};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = MulDiv(at.x, 65535, w - 1);
    i.mi.dy = MulDiv(at.y, 65535, h - 1);
  }
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(click ? 3 : 1, in, sizeof(INPUT));
  settle();
}

// A double click at the middle of a control: two presses in one go, well
// within the system's double-click time.
void double_click_on(const TControl& control) {
  mouse_on(control, false);
  INPUT in[4] = {};
  for (INPUT& i : in) i.type = INPUT_MOUSE;
  in[0].mi.dwFlags = in[2].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = in[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(4, in, sizeof(INPUT));
  settle();
}

void set_clipboard(const wchar_t* text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(memory), text, bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

class KeysWine : public wine_window::ShownWindowTest {
 protected:
  void SetUp() override {
    ShownWindowTest::SetUp();
    ASSERT_EQ(GetFocus(), platform::hwnd_of(*mainForm))
        << "the window did not get the focus";
  }
  TmainForm& f() { return *mainForm; }
  HWND focus_now() { return GetFocus(); }
  HWND hwnd(const TControl* c) { return platform::hwnd_of(*c); }
};

TEST_F(KeysWine, EscAtTheWindowClosesIt) {
  press(VK_ESCAPE);
  EXPECT_FALSE(f().Showing());
}

TEST_F(KeysWine, FieldFiltersTypingAndKeepsEscAndEnter) {
  f().Btn_exp1->Click();
  f().Edit1->SetFocus();
  type("1.6a,");  // the full stop becomes a comma; a second one is refused
  EXPECT_EQ(f().Edit1->Text(), "1,6");
  type("2345");  // five characters at most
  EXPECT_EQ(f().Edit1->Text(), "1,623");
  press(VK_BACK);
  EXPECT_EQ(f().Edit1->Text(), "1,62");
  // Ctrl+Backspace deletes nothing: Windows types character 127, which the
  // filter discards; Wine types 8, which its EDIT ignores with Ctrl held.
  press(VK_BACK, {VK_CONTROL});
  EXPECT_EQ(f().Edit1->Text(), "1,62");
  press(VK_ESCAPE);
  press(VK_RETURN);
  EXPECT_TRUE(f().Showing()) << "Esc in a field closed the window";
  EXPECT_EQ(f().Edit1->Text(), "1,62");
  EXPECT_EQ(focus_now(), hwnd(f().Edit1));
  EXPECT_EQ(f().GB2->Width(), page_width);
}

TEST_F(KeysWine, CtrlVIsDiscardedShiftInsertPastesCutToTheLimit) {
  f().Btn_exp1->Click();
  f().Edit1->SetFocus();
  set_clipboard(L"98765,4");
  press('V', {VK_CONTROL});
  EXPECT_EQ(f().Edit1->Text(), "");
  press(VK_INSERT, {VK_SHIFT});
  EXPECT_EQ(f().Edit1->Text(), "98765");
  // A character outside the Basic Multilingual Plane counts once against
  // the limit, and a paste never cuts one in half.
  f().Edit1->SetText("");
  set_clipboard(
      L"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
      L"\U0001F600");
  press(VK_INSERT, {VK_SHIFT});
  EXPECT_EQ(f().Edit1->Text(),
            "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");
  f().Edit1->SetText("\U0001F600");
  press(VK_END);
  type("1234");
  EXPECT_EQ(f().Edit1->Text(), "\U0001F6001234");
  // Text the program sets is never cut.
  f().Edit1->SetText("ошибка");
  EXPECT_EQ(f().Edit1->Text(), "ошибка");
}

TEST_F(KeysWine, TabFollowsTheTabOrder) {
  const std::vector<const TWinControl*> chain = {
      f().Btn_tit, f().Btn_teor, f().Btn_exp1, f().Btn_vopr, f().Btn_close,
      f().Edit1,   f().Edit2,    f().Edit3,    f().Edit4,    f().Edit_ca,
      f().Edit_cv, f().Edit5,    f().Edit6,    f().Edit7,    f().Btn_tit};
  for (const TWinControl* c : chain) {
    press(VK_TAB);
    EXPECT_EQ(focus_now(), hwnd(c)) << "Tab should reach " << c->Name();
  }
  press(VK_TAB, {VK_SHIFT});
  EXPECT_EQ(focus_now(), hwnd(f().Edit7));
}

// After a check a wrong field reads "ошибка". Tab into it, either way,
// selects that text, so the pupil's digits replace it; a click only places
// the caret, and the field stays full ("ошибка" is six characters, one more
// than the typing limit).
TEST_F(KeysWine, TabIntoAFieldSelectsItsTextAClickPlacesTheCaret) {
  f().Btn_exp1->Click();
  f().Edit1->SetFocus();
  type("9");
  f().Edit5->SetFocus();
  type("3");
  mouse_on(*f().Btn_prov, true);
  ASSERT_EQ(f().Edit1->Text(), "ошибка");
  ASSERT_EQ(f().Edit5->Text(), "ошибка");
  press(VK_TAB, {VK_SHIFT});  // from R1 back to the voltmeter's value
  press(VK_TAB);
  ASSERT_EQ(focus_now(), hwnd(f().Edit5));
  type("3.125");
  EXPECT_EQ(f().Edit5->Text(), "3,125");
  f().Btn_close->SetFocus();  // the last button; Tab goes on to I1
  press(VK_TAB);
  ASSERT_EQ(focus_now(), hwnd(f().Edit1));
  type("1.6");
  EXPECT_EQ(f().Edit1->Text(), "1,6");

  f().Edit2->SetText("ошибка");
  mouse_on(*f().Edit2, true);
  ASSERT_EQ(focus_now(), hwnd(f().Edit2));
  DWORD start = 0, end = 0;
  SendMessageW(hwnd(f().Edit2), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, end) << "a click selected text";
  type("2");
  EXPECT_EQ(f().Edit2->Text(), "ошибка");
}

TEST_F(KeysWine, PushButtonsClickOnEnterAndSpaceAndKeepEsc) {
  f().Btn_exp1->SetFocus();
  press(VK_RETURN);
  EXPECT_EQ(f().GB2->Width(), page_width);
  f().Btn_teor->SetFocus();
  press(VK_SPACE);
  EXPECT_EQ(f().GB1->Width(), page_width);
  EXPECT_EQ(f().GB2->Width(), 0);
  press(VK_ESCAPE);  // goes to the button alone
  EXPECT_TRUE(f().Showing()) << "Esc on a button closed the window";
  EXPECT_EQ(focus_now(), hwnd(f().Btn_teor));
}

TEST_F(KeysWine, FieldOfAHiddenPageKeepsTheFocusAndItsKeys) {
  f().Btn_exp1->Click();
  f().Edit1->SetFocus();
  f().Btn_tit->Click();
  ASSERT_EQ(f().GB2->Width(), 0);
  type("7");
  EXPECT_EQ(focus_now(), hwnd(f().Edit1));
  EXPECT_EQ(f().Edit1->Text(), "7");
}

TEST_F(KeysWine, SpeedButtonsClickWithoutTakingTheFocus) {
  f().Btn_exp1->Click();
  f().Edit2->SetFocus();
  type("9");
  mouse_on(*f().Btn_prov, true);  // judges the table: "9" is wrong
  EXPECT_EQ(focus_now(), hwnd(f().Edit2));
  EXPECT_EQ(f().Edit2->Text(), "ошибка");
}

TEST_F(KeysWine, TheSwitchShowsTheHandAndClicks) {
  f().Btn_exp1->Click();
  const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  mouse_on(*f().Image4, false);  // the voltmeter: no hand
  EXPECT_NE(GetCursor(), hand);
  mouse_on(*f().Img_klch, false);
  EXPECT_EQ(GetCursor(), hand);
  mouse_on(*f().Img_klch, true);
  EXPECT_TRUE(f().Lbl_rez->Visible()) << "the switch did not close";
}

TEST_F(KeysWine, ADoubleClickOnTheSwitchIsOneClick) {
  f().Btn_exp1->Click();
  for (const bool closed : {true, false}) {
    double_click_on(*f().Img_klch);
    EXPECT_EQ(f().Lbl_rez->Visible(), closed)
        << "a double click did not move the switch exactly once";
  }
}

}  // namespace
