// SPDX-License-Identifier: GPL-3.0-or-later
// The knife switch on a blue base with red clip terminals at both ends, open
// (blade and black handle tilted up, out of the jaw) or closed (blade down in
// the jaw, handle upright). Terminal places come from bench_geometry.h.
#include <QTransform>

#include "bench_geometry.h"
#include "paint.h"
#include "pictures.h"

namespace {

const QPointF hinge(34, 100);
constexpr double blade_length = 106;
constexpr double open_angle = 32;  // degrees the open blade rises

void draw_end_block(QPainter& p, QPointF screw) {
  QLinearGradient red(0, 96, 0, 142);
  red.setColorAt(0, QColor(0xf0, 0x44, 0x34));
  red.setColorAt(1, QColor(0x9c, 0x10, 0x10));
  p.setPen(QPen(QColor(0x5a, 0x08, 0x08), 1.2));
  p.setBrush(red);
  p.drawRoundedRect(QRectF(screw.x() - 11, 112, 22, 30), 4, 4);
  p.setBrush(QColor(0xd8, 0xc0, 0x70));
  p.setPen(QPen(QColor(0x6a, 0x50, 0x10), 1));
  p.drawEllipse(screw, 5, 5);
  p.drawLine(screw + QPointF(-3.5, 0), screw + QPointF(3.5, 0));
}

void draw_jaw_plate(QPainter& p, double x) {
  QLinearGradient brass(x, 0, x + 14, 0);
  brass.setColorAt(0, QColor(0xb0, 0x80, 0x30));
  brass.setColorAt(0.5, QColor(0xf0, 0xd0, 0x80));
  brass.setColorAt(1, QColor(0xa0, 0x70, 0x28));
  p.setPen(QPen(QColor(0x5a, 0x40, 0x10), 1));
  p.setBrush(brass);
  p.drawRect(QRectF(x, 86, 14, 30));
}

}  // namespace

QImage draw_switch(bool closed) {
  QImage image = blank_canvas(166, 153);
  QPainter p(&image);
  smooth(p);
  // Blue base: top face and front edge.
  p.setPen(QPen(QColor(0x14, 0x24, 0x5a), 1.2));
  p.setBrush(QColor(0x1e, 0x3c, 0x8c));
  p.drawRoundedRect(QRectF(1, 126, 164, 25), 5, 5);
  QLinearGradient blue(0, 108, 0, 140);
  blue.setColorAt(0, QColor(0x5a, 0x82, 0xd8));
  blue.setColorAt(1, QColor(0x34, 0x5c, 0xb4));
  p.setBrush(blue);
  p.drawRoundedRect(QRectF(1, 108, 164, 32), 6, 6);

  draw_end_block(p, bench::switch_left_terminal);
  draw_end_block(p, bench::switch_right_terminal);

  // Hinge post at the left, jaw at the right.
  const double jaw_x = hinge.x() + blade_length - 8;
  draw_jaw_plate(p, jaw_x);
  p.setPen(QPen(QColor(0x5a, 0x40, 0x10), 1));
  p.setBrush(QColor(0xc8, 0x98, 0x48));
  p.drawRect(QRectF(hinge.x() - 7, hinge.y() - 4, 14, 18));

  // The blade with its handle, turned about the hinge when open.
  p.save();
  p.translate(hinge);
  p.rotate(closed ? 0 : -open_angle);
  QLinearGradient copper(0, -4, 0, 4);
  copper.setColorAt(0, QColor(0xf4, 0xc0, 0x80));
  copper.setColorAt(1, QColor(0xa8, 0x68, 0x30));
  p.setPen(QPen(QColor(0x60, 0x34, 0x10), 1));
  p.setBrush(copper);
  p.drawRoundedRect(QRectF(-4, -4, blade_length + 4, 8), 3, 3);
  const double handle_at = blade_length - 14;
  p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
  p.setBrush(QColor(0x24, 0x24, 0x24));
  p.drawRect(QRectF(handle_at - 3, -34, 6, 32));
  QRadialGradient knob(QPointF(handle_at - 3, -46), 12);
  knob.setColorAt(0, QColor(0x70, 0x70, 0x70));
  knob.setColorAt(1, QColor(0x08, 0x08, 0x08));
  p.setBrush(knob);
  p.drawRoundedRect(QRectF(handle_at - 8, -56, 16, 26), 7, 7);
  p.restore();
  // Hinge pin.
  p.setBrush(QColor(0xe0, 0xe0, 0xe0));
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.drawEllipse(hinge, 3, 3);

  // The jaw's front plate covers the blade when it lies in the jaw.
  if (closed) {
    p.setOpacity(0.85);
    draw_jaw_plate(p, jaw_x + 2);
  }
  return image;
}
