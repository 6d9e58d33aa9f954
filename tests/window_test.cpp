// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt: a window the pupil cannot resize, minimise or
// maximise, the widgets of hidden pages made only once they show, and the
// window manager's minimise and maximise undone where the desktop's frame
// offers them against the window's flags. The window's behaviour on every
// backend is in cases/window_cases.cpp.
#include <QLineEdit>
#include <QTest>

#include "platform/backend/lifecycle.h"
#include "platform/qt/peer.h"
#include "platform/qt/window_follow.h"
#include "tests/support/window_fixture.h"

namespace {

TEST_F(QtWindowTest, TheWindowHasAFixedSizeAndNoMinimiseOrMaximise) {
  Start();
  EXPECT_EQ(window()->minimumSize(), window()->maximumSize());
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// What a control reads as: its bounds, visibility and text.
struct Reading {
  QRect bounds;
  bool visible;
  std::string text;
  // Compares bounds, visibility and text together, so one EXPECT_EQ covers the whole reading.
  bool operator==(const Reading&) const = default;
};

// Asks the control alone, so it works before any widget exists.
Reading Read(const TControl& c) {
  return {QRect(c.Left(), c.Top(), c.Width(), c.Height()), c.Visible(),
          c.Text()};
}

// What its widget shows.
Reading Shown(const TControl& c) {
  // The widget must exist, as it is dereferenced below; the caller asserts that first.
  const QWidget* w = platform::native_widget(c);
  // Only a line edit's text is read back from its widget. For other controls the text is the
  // control's own, and just bounds and visibility come from the widget.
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
TEST_F(QtWindowTest,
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
