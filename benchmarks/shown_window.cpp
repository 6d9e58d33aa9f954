// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the window for the benchmarks.
#include "benchmarks/shown_window.h"

#include <QCoreApplication>
#include <QTest>

#include "platform/backend/lifecycle.h"
#include "platform/forms.h"
#include "platform/qt/peer.h"

ShownWindow::ShownWindow() {
  // The window measured at full size, as on a 1600 x 900 screen, whatever
  // size the offscreen platform's screen has.
  platform::set_screen_size_override(std::pair{1600, 900});
  Application.CreateForm(mainForm);
  platform::Lifecycle::show(*mainForm);
  QWidget* window = platform::widget_of(*mainForm);
  (void)QTest::qWaitForWindowExposed(window);
  window->repaint();
  QCoreApplication::processEvents();
}

ShownWindow::~ShownWindow() {
  Application.DestroyMainForm();
  // form() dereferences this global, so it must not keep pointing at the destroyed window; the
  // next ShownWindow sets it again.
  mainForm = nullptr;
  QCoreApplication::processEvents();
}

QWidget* ShownWindow::widget(const TControl* control) const {
  return platform::widget_of(*control);
}

void ShownWindow::Repaint(const TControl* control) const {
  widget(control)->repaint();
  QCoreApplication::processEvents();
}
