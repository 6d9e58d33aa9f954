// SPDX-License-Identifier: GPL-3.0-or-later
// The shared window fixture with Qt's side in reach, for the cases that
// look at the widgets themselves or send what only Qt delivers (a context
// menu, an input method's text): each control's widget, the window's, and
// keys named by Qt.
#pragma once

#include <QWidget>

#include "tests/driver/window_fixture.h"

class QtWindowTest : public WindowTest {
 protected:
  QWidget* widget(const TControl* control) const;
  QWidget* window() const;
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};
