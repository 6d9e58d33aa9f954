// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QTest>

#include "platform/backend/lifecycle.h"
#include "platform/qt/peer.h"
#include "platform/qt/scaled_window.h"

void WindowTest::SetUp() {
  platform::clear_display_requests();
  platform::set_display_backend(
      [this](const platform::DEVMODEA& mode, platform::DWORD) {
        if (display_answer == platform::DISP_CHANGE_SUCCESSFUL)
          platform::set_screen_size_override(
              std::pair{static_cast<int>(mode.dmPelsWidth),
                        static_cast<int>(mode.dmPelsHeight)});
        return display_answer;
      });
}

void WindowTest::TearDown() {
  Destroy();
  platform::set_display_backend({});
  platform::set_screen_size_override(std::nullopt);
}

void WindowTest::Start(int screen_width, int screen_height) {
  platform::set_screen_size_override(std::pair{screen_width, screen_height});
  Application.CreateForm(mainForm);
  platform::Lifecycle::show(*mainForm);
  // Shown smaller, the form is seen in a view of its own: that window is
  // the one activated.
  QWidget* w = window();
  if (QWidget* view = platform::ScaledWindow::of(w)) w = view;
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void WindowTest::Destroy() {
  if (!Application.MainForm()) return;
  Application.DestroyMainForm();
  mainForm = nullptr;
}

QWidget* WindowTest::widget(const TControl* control) const {
  return platform::widget_of(*control);
}

QWidget* WindowTest::window() const { return platform::widget_of(*mainForm); }

void WindowTest::Click(const TControl* control) {
  QWidget* w = widget(control);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void WindowTest::ClickAt(const TControl* control, int x, int y) {
  QTest::mouseClick(widget(control), Qt::LeftButton, Qt::NoModifier,
                    QPoint(x, y));
}

void WindowTest::Type(const std::string& utf8) {
  QWindow* handle = window()->windowHandle();
  for (const QChar c : QString::fromStdString(utf8)) {
    if (c.unicode() < 128)
      QTest::keyClick(handle, static_cast<char>(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, handle,
                          static_cast<Qt::Key>(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
  }
}

void WindowTest::Key(int qt_key, int modifiers) {
  QTest::keyClick(window()->windowHandle(), static_cast<Qt::Key>(qt_key),
                  static_cast<Qt::KeyboardModifiers>(modifiers));
}

void WindowTest::Focus(const TControl* control) {
  widget(control)->setFocus(Qt::OtherFocusReason);
}
