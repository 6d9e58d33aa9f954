// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the display-mode requests around its life, the ways it
// closes, the page frames with their button bar, and the widgets of hidden
// pages made only once they show; and the window manager's minimise and
// maximise undone where the desktop's frame offers them against the
// window's flags.
#include <QLineEdit>
#include <QTest>

#include "platform/backend/lifecycle.h"
#include "platform/qt/peer.h"
#include "platform/qt/window_follow.h"
#include "tests/support/display_request.h"
#include "tests/support/window_fixture.h"

namespace {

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
  EXPECT_EQ(window()->minimumSize(), window()->maximumSize());
  EXPECT_EQ(FrameWidths(form()), (std::vector<int>{1568, 0, 0, 0}));
  EXPECT_TRUE(form().GB2->DoubleBuffered());
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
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
  Start();
  for (TButton* page : {form().Btn_teor, form().Btn_exp1, form().Btn_vopr}) {
    Click(page);
    Click(form().Btn_close);
    EXPECT_EQ(FrameWidths(form()), (std::vector<int>{1568, 0, 0, 0}));
    EXPECT_TRUE(form().Showing());
  }
  form().Btn_close->SetFocus();
  Key(Qt::Key_Space);  // the keyboard's press runs the same click
  EXPECT_FALSE(form().Showing());
  Destroy();
  ASSERT_EQ(Requests().size(), 2u);
  ExpectSizeRequest(Requests()[1], 1920, 1080);
}

TEST_F(WindowTest, EscClosesOnlyWhenItReachesTheWindowItself) {
  Start();
  for (const char* name : {"Btn_teor", "Edit1", "Edit_ca"}) {
    TControl* control = form().FindControl(name);
    ASSERT_NE(control, nullptr) << name;
    Click(form().Btn_exp1);
    Focus(control);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Return);
    EXPECT_TRUE(form().Showing()) << "Esc typed into " << name;
  }
  window()->setFocus();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form().Showing());
  Destroy();
  ASSERT_EQ(Requests().size(), 2u);
  ExpectSizeRequest(Requests()[1], 1920, 1080);
}

TEST_F(WindowTest, TheCloseBoxClosesFromAnyPageAndTheSizeIsAskedBack) {
  for (TButton* TmainForm::*page :
       {&TmainForm::Btn_tit, &TmainForm::Btn_exp1, &TmainForm::Btn_vopr}) {
    platform::clear_display_requests();
    Start();
    Click(form().*page);
    window()->close();  // what the close box sends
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
  // Tab walks the bar in its order, starting from the window itself.
  Key(Qt::Key_Tab);
  for (const auto& r : rows) {
    EXPECT_TRUE((form().*r.button)->Focused()) << r.caption;
    Key(Qt::Key_Tab);
  }
}

// What a control reads as: its bounds, visibility and text.
struct Reading {
  QRect bounds;
  bool visible;
  std::string text;
  bool operator==(const Reading&) const = default;
};

Reading Read(const TControl& c) {
  return {QRect(c.Left(), c.Top(), c.Width(), c.Height()), c.Visible(),
          c.Text()};
}

// What its widget shows.
Reading Shown(const TControl& c) {
  const QWidget* w = platform::native_widget(c);
  const auto* edit = qobject_cast<const QLineEdit*>(w);
  return {w->geometry(), !w->isHidden(),
          edit ? edit->text().toStdString() : c.Text()};
}

std::size_t WithWidgets(const TWinControl& page) {
  std::size_t made = 0;
  for (const auto& c : page.Controls())
    made +=
        platform::Lifecycle::made(*c) && platform::native_widget(*c) ? 1 : 0;
  return made;
}

// The window makes the widgets of what it shows; a hidden page's frame and
// content get theirs when it is first shown, and until then its controls
// read as they will show.
TEST_F(WindowTest,
       AHiddenPagesWidgetsComeWhenItShowsAndItReadsTheSameMeanwhile) {
  platform::set_screen_size_override(std::pair{1920, 1080});
  Application.CreateForm(mainForm);
  TmainForm& f = form();
  platform::Lifecycle::show(f);
  for (const auto& c : f.Controls())
    EXPECT_EQ(platform::native_widget(*c) != nullptr, c->Width() > 0)
        << c->Name() << ": the bar and the title page only";
  EXPECT_EQ(WithWidgets(*f.GB0), f.GB0->Controls().size());
  for (const TGroupBox* hidden : {f.GB1, f.GB2, f.GB3})
    EXPECT_EQ(WithWidgets(*hidden), 0u) << hidden->Name();

  f.Edit1->SetText("1,6");
  std::vector<Reading> before;
  for (const auto& c : f.GB2->Controls()) before.push_back(Read(*c));

  f.Btn_exp1->Click();
  ASSERT_NE(platform::native_widget(*f.GB2), nullptr);
  EXPECT_EQ(platform::native_widget(*f.GB2)->geometry(),
            QRect(8, 8, page_width, 690));
  ASSERT_EQ(WithWidgets(*f.GB2), f.GB2->Controls().size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const TControl& c = *f.GB2->Controls()[i];
    EXPECT_EQ(Read(c), before[i]) << c.Name();
    EXPECT_EQ(Shown(c), before[i]) << c.Name();
  }
  for (const TGroupBox* hidden : {f.GB1, f.GB3})
    EXPECT_EQ(platform::native_widget(*hidden), nullptr) << hidden->Name();
}

// Tab walks every field of the window, a hidden page's too, as the old
// library does: moving the focus makes the widgets it needs.
TEST_F(WindowTest, TabEntersTheFieldsOfAPageNotShownYet) {
  platform::set_screen_size_override(std::pair{1920, 1080});
  Application.CreateForm(mainForm);
  TmainForm& f = form();
  platform::Lifecycle::show(f);
  QWidget* w = platform::native_widget(f);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ASSERT_EQ(platform::native_widget(*f.Edit1), nullptr);
  const TWinControl* const chain[] = {f.Btn_tit,  f.Btn_teor,  f.Btn_exp1,
                                      f.Btn_vopr, f.Btn_close, f.Edit1,
                                      f.Edit2};
  for (const TWinControl* c : chain) {
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(c->Focused()) << c->Name();
  }
  EXPECT_EQ(f.GB2->Width(), 0) << "Tab shows no page";
}

TEST(WindowFollower, MinimisedOrMaximisedTheWindowComesBackAsItWas) {
  for (const bool undo : {true, false}) {
    QWidget window;
    window.setFixedSize(320, 200);
    auto* follower = new platform::WindowFollower(
        &window, /*centred=*/true, [] {}, [](QWidget*) {}, {}, undo);
    follower->Fit(QSize(800, 600));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Qt::WindowState state :
         {Qt::WindowMaximized, Qt::WindowMinimized}) {
      window.setWindowState(state);
      if (undo) {
        QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
        EXPECT_TRUE(window.isVisible()) << state;
        EXPECT_EQ(window.size(), QSize(320, 200)) << state;
      } else {
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowState(), state) << "left to the window manager";
        window.setWindowState(Qt::WindowNoState);
      }
    }
  }
}

}  // namespace
