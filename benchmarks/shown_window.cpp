// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the window for the benchmarks.
#include "benchmarks/shown_window.h"

#include <QCoreApplication>
#include <QTest>

#include "platform/qt/peer.h"

ShownWindow::ShownWindow() {
  Application.CreateForm(mainForm);
  mainForm->ShowCentered();
  QWidget* window = platform::widget_of(*mainForm);
  (void)QTest::qWaitForWindowExposed(window);
  // Paints synchronously, so the first full paint and the events handled after it are over before
  // a caller starts timing.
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
