// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on every backend: the display-mode requests around its
// life, the ways it closes (the exit button, Esc at the window, the close
// box), the page frames with their button bar, and the keyboard's rules:
// the tab order through every field (a hidden page's too), Enter and Space
// on push buttons, Esc kept by whatever holds the focus, a field of a
// hidden page keeping the focus, speed buttons never taking it.
#include "tests/driver/window_fixture.h"
#include "tests/support/display_request.h"

namespace {

using test_driver::Shift;

std::vector<int> FrameWidths(TmainForm& f) {
  return {f.GB0->Width(), f.GB1->Width(), f.GB2->Width(), f.GB3->Width()};
}

TEST_F(WindowTest, AsksFor1600x900WhileItLivesAndForTheOldSizeAfter) {
  const std::pair<int, int> starts[] = {{1920, 1080}, {1600, 900}};
  for (const auto& [w, h] : starts) {
    platform::clear_display_requests();
    Start(w, h);
    ASSERT_EQ(Requests().size(), 1u);
    ExpectSizeRequest(Requests()[0], 1600, 900);
    Destroy();
    ASSERT_EQ(Requests().size(), 2u);
    ExpectSizeRequest(Requests()[1], static_cast<std::uint32_t>(w),
                      static_cast<std::uint32_t>(h));
  }
}

TEST_F(WindowTest, OpensFixedSizeOnTheTitlePage) {
  Start();
  EXPECT_EQ(form().Text(), "Лабораторные работы, 8 класс");
  EXPECT_EQ(form().OuterWidth(), 1590);
  EXPECT_EQ(form().OuterHeight(), 790);
  EXPECT_EQ(FrameWidths(form()), (std::vector<int>{1568, 0, 0, 0}));
  EXPECT_TRUE(form().GB2->DoubleBuffered());
}

TEST_F(WindowTest, ARefusedModeChangeIsSurvivedSilently) {
  display_answer = platform::DISP_CHANGE_BADMODE;
  Start(1024, 768);
  EXPECT_EQ(form().OuterWidth(), 1590);
  EXPECT_EQ(form().OuterHeight(), 790);
  Click(form().Btn_exp1);
  EXPECT_EQ(FrameWidths(form()), (std::vector<int>{0, 0, 1568, 0}));
  Destroy();
  ASSERT_EQ(Requests().size(), 2u);
  ExpectSizeRequest(Requests()[1], 1024, 768);
}

TEST_F(WindowTest, EachPageButtonShowsItsFrameAndNothingElse) {
  Start();
  struct Case {
    TButton* TmainForm::*button;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {&TmainForm::Btn_teor, {0, 1568, 0, 0}},
      {&TmainForm::Btn_exp1, {0, 0, 1568, 0}},
      {&TmainForm::Btn_exp1, {0, 0, 1568, 0}},  // the page already shown
      {&TmainForm::Btn_vopr, {0, 0, 0, 1568}},
      {&TmainForm::Btn_tit, {1568, 0, 0, 0}},
  };
  form().Btn_vopr->SetFocus();
  for (const auto& c : cases) {
    (form().*c.button)->Click();
    EXPECT_EQ(FrameWidths(form()), c.widths);
    EXPECT_TRUE(form().Showing());
    for (TGroupBox* frame : {form().GB0, form().GB1, form().GB2, form().GB3}) {
      EXPECT_EQ(frame->Left(), 8);
      EXPECT_EQ(frame->Top(), 8);
      EXPECT_EQ(frame->Height(), 690);
    }
  }
  EXPECT_TRUE(form().Btn_vopr->Focused()) << "a page change keeps the focus";
  Click(form().Btn_teor);
  EXPECT_EQ(FrameWidths(form()), (std::vector<int>{0, 1568, 0, 0}));
}

TEST_F(WindowTest, ExitLeavesAPageFirstAndTheProgramFromTheTitlePage) {
  if (SkippedWithout(test_driver::Ability::SpaceOnAButton)) return;
  Start();
  for (TButton* page : {form().Btn_teor, form().Btn_exp1, form().Btn_vopr}) {
    Click(page);
    Click(form().Btn_close);
    EXPECT_EQ(FrameWidths(form()), (std::vector<int>{1568, 0, 0, 0}));
    EXPECT_TRUE(form().Showing());
  }
  form().Btn_close->SetFocus();
  Press(Key::Space);  // the keyboard's press runs the same click
  EXPECT_FALSE(form().Showing());
  Destroy();
  ASSERT_EQ(Requests().size(), 2u);
  ExpectSizeRequest(Requests()[1], 1920, 1080);
}

TEST_F(WindowTest, EscClosesOnlyWhenItReachesTheWindowItself) {
  Start();
  for (const char* name : {"Btn_teor", "Edit1", "Edit_ca"}) {
    auto* control = dynamic_cast<TWinControl*>(form().FindControl(name));
    ASSERT_NE(control, nullptr) << name;
    Click(form().Btn_exp1);
    Focus(control);
    Press(Key::Escape);
    Press(Key::Enter);
    EXPECT_TRUE(form().Showing()) << "Esc typed into " << name;
    EXPECT_TRUE(control->Focused()) << name << " kept the focus";
  }
  Focus(&form());
  Press(Key::Escape);
  EXPECT_FALSE(form().Showing());
  Destroy();
  ASSERT_EQ(Requests().size(), 2u);
  ExpectSizeRequest(Requests()[1], 1920, 1080);
}

TEST_F(WindowTest, TheCloseBoxClosesFromAnyPageAndTheSizeIsAskedBack) {
  if (SkippedWithout(test_driver::Ability::CloseBox)) return;
  for (TButton* TmainForm::*page :
       {&TmainForm::Btn_tit, &TmainForm::Btn_exp1, &TmainForm::Btn_vopr}) {
    platform::clear_display_requests();
    Start();
    Click(form().*page);
    CloseBox();
    EXPECT_FALSE(form().Showing());
    Destroy();
    ASSERT_EQ(Requests().size(), 2u);
    ExpectSizeRequest(Requests()[1], 1920, 1080);
  }
}

TEST_F(WindowTest, TheButtonBarFollowsItsTable) {
  Start();
  struct Row {
    TButton* TmainForm::*button;
    int left, width;
    const char* caption;
  };
  const Row rows[] = {
      {&TmainForm::Btn_tit, 12, 189, "титульный лист"},
      {&TmainForm::Btn_teor, 220, 160, "ход работы"},
      {&TmainForm::Btn_exp1, 396, 160, "задание"},
      {&TmainForm::Btn_vopr, 572, 160, "вопросы"},
      {&TmainForm::Btn_close, 1384, 160, "выход"},
  };
  for (const auto& r : rows) {
    TButton* b = form().*r.button;
    EXPECT_EQ(b->Left(), r.left);
    EXPECT_EQ(b->Top(), 708);
    EXPECT_EQ(b->Width(), r.width);
    EXPECT_EQ(b->Height(), 28);
    EXPECT_EQ(b->Text(), r.caption);
    EXPECT_EQ(b->Font(), (TFont{"Arial", -24, clWindowText, false}));
  }
}

// Tab walks every field of the window in the tab order, starting from the
// window itself, a hidden page's fields too, as the old library does:
// moving the focus makes the windows it needs, and shows no page.
// Shift+Tab walks back.
TEST_F(WindowTest, TabFollowsTheTabOrderThroughPagesNotShown) {
  Start();
  TmainForm& f = form();
  const TWinControl* const chain[] = {
      f.Btn_tit, f.Btn_teor, f.Btn_exp1, f.Btn_vopr, f.Btn_close,
      f.Edit1,   f.Edit2,    f.Edit3,    f.Edit4,    f.Edit_ca,
      f.Edit_cv, f.Edit5,    f.Edit6,    f.Edit7,    f.Btn_tit};
  for (const TWinControl* c : chain) {
    Press(Key::Tab);
    EXPECT_TRUE(c->Focused()) << "Tab should reach " << c->Name();
  }
  Press(Key::Tab, Shift);
  EXPECT_TRUE(f.Edit7->Focused());
  EXPECT_EQ(FrameWidths(f), (std::vector<int>{1568, 0, 0, 0}))
      << "Tab shows no page";
}

TEST_F(WindowTest, PushButtonsClickOnEnterAndSpaceAndKeepEsc) {
  if (SkippedWithout(test_driver::Ability::SpaceOnAButton)) return;
  Start();
  TmainForm& f = form();
  f.Btn_exp1->SetFocus();
  Press(Key::Enter);
  EXPECT_EQ(FrameWidths(f), (std::vector<int>{0, 0, 1568, 0}));
  f.Btn_teor->SetFocus();
  Press(Key::Space);
  EXPECT_EQ(FrameWidths(f), (std::vector<int>{0, 1568, 0, 0}));
  Press(Key::Escape);  // goes to the button alone
  EXPECT_TRUE(f.Showing()) << "Esc on a button closed the window";
  EXPECT_TRUE(f.Btn_teor->Focused());
}

TEST_F(WindowTest, AFieldOfAHiddenPageKeepsTheFocusAndItsKeys) {
  Start();
  TmainForm& f = form();
  Click(f.Btn_exp1);
  Click(f.Edit1);
  f.Btn_tit->Click();  // the page changed, the focus left where it was
  ASSERT_EQ(f.GB2->Width(), 0);
  Type("7");
  EXPECT_TRUE(f.Edit1->Focused());
  EXPECT_EQ(f.Edit1->Text(), "7");
}

TEST_F(WindowTest, SpeedButtonsClickWithoutTakingTheFocus) {
  Start();
  TmainForm& f = form();
  Click(f.Btn_exp1);
  Click(f.Edit2);
  Type("9");
  Click(f.Btn_prov);  // judges the table: "9" is wrong
  EXPECT_TRUE(f.Edit2->Focused());
  EXPECT_EQ(f.Edit2->Text(), "ошибка");
}

}  // namespace
