// SPDX-License-Identifier: GPL-3.0-or-later
// The driver on Qt: QTest's events sent to the controls' widgets and the
// window's handle, as the platform plugin delivers a pupil's input; each
// call returns once Qt has handled it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/forms.h"
#include "platform/qt/peer.h"
#include "platform/qt/scaled_window.h"
#include "tests/driver/driver.h"

namespace test_driver {
namespace {

Qt::Key qt_key(Key key) {
  switch (key) {
    case Key::Backspace:
      return Qt::Key_Backspace;
    case Key::Tab:
      return Qt::Key_Tab;
    case Key::Enter:
      return Qt::Key_Return;
    case Key::Escape:
      return Qt::Key_Escape;
    case Key::Space:
      return Qt::Key_Space;
    case Key::End:
      return Qt::Key_End;
    case Key::Home:
      return Qt::Key_Home;
    case Key::Left:
      return Qt::Key_Left;
    case Key::Right:
      return Qt::Key_Right;
    case Key::Insert:
      return Qt::Key_Insert;
    case Key::Delete:
      return Qt::Key_Delete;
    case Key::Period:
      return Qt::Key_Period;
    case Key::Comma:
      return Qt::Key_Comma;
  }
  // Letters and digits: Qt's codes are their characters, as Windows' are.
  return static_cast<Qt::Key>(key);
}

Qt::KeyboardModifiers qt_modifiers(unsigned modifiers) {
  Qt::KeyboardModifiers m;
  if (modifiers & Shift) m |= Qt::ShiftModifier;
  if (modifiers & Ctrl) m |= Qt::ControlModifier;
  if (modifiers & Alt) m |= Qt::AltModifier;
  return m;
}

class QtDriver final : public Driver {
 public:
  void Shown(TForm& form) override {
    form_ = &form;
    // Shown smaller, the form is seen in a view of its own: that window is
    // the one activated.
    QWidget* w = platform::widget_of(form);
    if (QWidget* view = platform::ScaledWindow::of(w)) w = view;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }

  void ClickAt(const TControl& control, int x, int y) override {
    QTest::mouseClick(platform::widget_of(control), Qt::LeftButton,
                      Qt::NoModifier, QPoint(x, y));
  }

  void DoubleClick(const TControl& control) override {
    QWidget* window = platform::widget_of(*form_);
    QWidget* w = platform::widget_of(control);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       w->mapTo(window, w->rect().center()));
  }

  void Press(Key key, unsigned modifiers) override {
    QTest::keyClick(handle(), qt_key(key), qt_modifiers(modifiers));
  }

  void Type(const std::string& utf8) override {
    for (const QChar c : QString::fromStdString(utf8)) {
      if (c.unicode() < 128)
        QTest::keyClick(handle(), static_cast<char>(c.unicode()));
      else
        QTest::sendKeyEvent(QTest::Click, handle(),
                            static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
  }

  void CloseBox(TForm& form) override { platform::widget_of(form)->close(); }

  void SetClipboard(const std::string& utf8) override {
    QApplication::clipboard()->setText(QString::fromStdString(utf8));
  }

  bool ShowsHandOver(const TControl& control) override {
    const QWidget* w = platform::widget_of(control);
    return w->testAttribute(Qt::WA_SetCursor) &&
           w->cursor().shape() == Qt::PointingHandCursor;
  }

  void Settle() override { QCoreApplication::processEvents(); }

 private:
  QWindow* handle() const {
    return platform::widget_of(*form_)->windowHandle();
  }
  TForm* form_ = nullptr;
};

}  // namespace

std::unique_ptr<Driver> make_driver() { return std::make_unique<QtDriver>(); }

}  // namespace test_driver
