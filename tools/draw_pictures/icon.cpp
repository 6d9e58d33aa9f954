// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a small pointer meter - white dial, black scale arc,
// red needle and a blue A - on a transparent ground, drawn without
// antialiasing in the 16 standard colours so it reduces to a 16-colour icon.
#include "paint.h"
#include "pictures.h"

QImage draw_icon() {
  QImage image = blank_canvas(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor black(0, 0, 0), navy(0, 0, 0x80), grey(0x80, 0x80, 0x80),
      silver(0xc0, 0xc0, 0xc0), white(0xff, 0xff, 0xff), red(0xff, 0, 0),
      maroon(0x80, 0, 0), blue(0, 0, 0xff);
  // Case and dial.
  p.setPen(black);
  p.setBrush(grey);
  p.drawRect(1, 2, 29, 27);
  p.setPen(grey);
  p.setBrush(silver);
  p.drawRect(2, 3, 27, 25);
  p.setPen(navy);
  p.setBrush(white);
  p.drawRect(4, 5, 23, 16);
  // Scale arc with ticks round the pivot, the needle towards the upper right.
  const QPoint pivot(15, 20);
  p.setPen(black);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRect(pivot.x() - 10, pivot.y() - 10, 20, 20), 30 * 16, 120 * 16);
  p.drawLine(6, 14, 7, 15);
  p.drawLine(15, 9, 15, 10);
  p.drawLine(24, 14, 23, 15);
  p.setPen(red);
  p.drawLine(pivot, QPoint(21, 10));
  p.setPen(maroon);
  p.drawLine(pivot + QPoint(1, 0), QPoint(22, 10));
  // Red terminals and a blue letter A between them.
  p.setPen(black);
  p.setBrush(red);
  p.drawRect(4, 23, 4, 3);
  p.drawRect(23, 23, 4, 3);
  p.setPen(blue);
  p.drawLine(12, 28, 15, 22);
  p.drawLine(16, 22, 19, 28);
  p.drawLine(14, 26, 17, 26);
  p.drawPoint(15, 21);
  return image;
}
