// SPDX-License-Identifier: GPL-3.0-or-later
// The primary screen's size on X11 (and any other toolkit platform but
// Windows): the geometry of the toolkit's primary screen in physical
// pixels, whatever scale the toolkit draws at; 0 × 0 before the toolkit has
// started or when it has no screen.
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/system.h"

std::pair<int, int> platform::qt_screen_size() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {0, 0};
  const qreal ratio = s->devicePixelRatio();
  return {qRound(s->geometry().width() * ratio),
          qRound(s->geometry().height() * ratio)};
}
