// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/window_fixture.h"

#include <QTest>

#include "platform/qt/peer.h"

QWidget* QtWindowTest::widget(const TControl* control) const {
  return platform::widget_of(*control);
}

// Needs mainForm to be created already, since it is dereferenced here.
QWidget* QtWindowTest::window() const { return platform::widget_of(*mainForm); }

void QtWindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Sent to the QWindow rather than a widget, so Qt routes the key to whichever control has focus.
  QTest::keyClick(window()->windowHandle(), key, modifiers);
}
