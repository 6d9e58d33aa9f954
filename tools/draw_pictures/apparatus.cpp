// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor (a wire coil between two red clip terminals on a green base)
// and the current source (a grey battery box with slots on top and terminals
// marked + and -). Terminal places come from bench_geometry.h so that the
// wiring meets them; neither picture knows where it stands on the page.
#include <QPainterPath>
#include <QtMath>

#include "bench_geometry.h"
#include "paint.h"
#include "pictures.h"

namespace {

void draw_clip_post(QPainter& p, QPointF screw) {
  // A red clip terminal seen from the front, its screw at `screw`.
  QLinearGradient red(screw.x() - 10, 0, screw.x() + 10, 0);
  red.setColorAt(0, QColor(0xb0, 0x14, 0x10));
  red.setColorAt(0.4, QColor(0xf4, 0x4c, 0x3c));
  red.setColorAt(1, QColor(0x90, 0x0c, 0x0c));
  p.setPen(QPen(QColor(0x5a, 0x08, 0x08), 1.2));
  p.setBrush(red);
  p.drawRoundedRect(QRectF(screw.x() - 10, screw.y() - 16, 20, 34), 4, 4);
  p.setBrush(QColor(0xd8, 0xc0, 0x70));
  p.setPen(QPen(QColor(0x6a, 0x50, 0x10), 1));
  p.drawEllipse(screw, 5, 5);
  p.drawLine(screw + QPointF(-3.5, 0), screw + QPointF(3.5, 0));
}

void draw_coil(QPainter& p, double left, double right, double axis_y,
               int turns) {
  // A helix seen from the side: the far halves of the turns darker, drawn
  // first.
  const double radius = 15;
  const int steps = turns * 48;
  for (int pass = 0; pass < 2; ++pass) {
    const bool front = pass == 1;
    p.setPen(QPen(front ? QColor(0xc8, 0x86, 0x4a) : QColor(0x6e, 0x42, 0x1c),
                  front ? 2.2 : 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < steps; ++i) {
      const double a0 = 2 * M_PI * i / 48.0, a1 = 2 * M_PI * (i + 1) / 48.0;
      if ((std::sin((a0 + a1) / 2) > 0) != front) continue;
      auto at = [&](double a) {
        return QPointF(
            left + (right - left) * a / (2 * M_PI * turns) + 3.5 * std::sin(a),
            axis_y + radius * std::cos(a));
      };
      p.drawLine(at(a0), at(a1));
    }
  }
}

}  // namespace

QImage draw_resistor() {
  QImage image = blank_canvas(206, 98);
  QPainter p(&image);
  smooth(p);
  // Green base: top face and a darker front edge.
  p.setPen(QPen(QColor(0x1c, 0x4a, 0x1c), 1.2));
  p.setBrush(QColor(0x2e, 0x6e, 0x2e));
  p.drawRoundedRect(QRectF(2, 60, 202, 34), 5, 5);
  QLinearGradient green(0, 26, 0, 82);
  green.setColorAt(0, QColor(0x5c, 0xb0, 0x5c));
  green.setColorAt(1, QColor(0x3a, 0x8a, 0x3a));
  p.setBrush(green);
  p.drawRoundedRect(QRectF(2, 26, 202, 58), 6, 6);

  const QPointF left = bench::resistor_left_terminal,
                right = bench::resistor_right_terminal;
  // Leads from the clips to the coil.
  p.setPen(QPen(QColor(0xa0, 0x6a, 0x38), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(left, QPointF(36, left.y()));
  p.drawLine(QPointF(170, right.y()), right);
  draw_coil(p, 36, 170, left.y(), 16);
  draw_clip_post(p, left);
  draw_clip_post(p, right);
  return image;
}

QImage draw_battery() {
  QImage image = blank_canvas(155, 193);
  QPainter p(&image);
  smooth(p);
  const QColor edge(0x3c, 0x3c, 0x40);
  p.setPen(QPen(edge, 1.4));
  // Right side face, front face, top face of the box.
  p.setBrush(QColor(0x6e, 0x70, 0x74));
  p.drawPolygon(QPolygonF({QPointF(132, 54), QPointF(152, 12),
                           QPointF(152, 150), QPointF(132, 190)}));
  QLinearGradient front(0, 54, 0, 190);
  front.setColorAt(0, QColor(0xa6, 0xa8, 0xac));
  front.setColorAt(1, QColor(0x84, 0x86, 0x8a));
  p.setBrush(front);
  p.drawRect(QRectF(3, 54, 129, 136));
  p.setBrush(QColor(0xc4, 0xc6, 0xca));
  p.drawPolygon(QPolygonF(
      {QPointF(3, 54), QPointF(23, 12), QPointF(152, 12), QPointF(132, 54)}));

  // Ventilation slots on the top, between the terminals.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0x42, 0x46));
  for (int i = 0; i < 4; ++i) {
    const double y = 20 + i * 8.5;
    const double shift = (54 - y) * 20 / 42;  // follow the top face's slant
    p.drawRoundedRect(QRectF(58 + shift - 4, y, 30, 3.5), 1.5, 1.5);
  }

  // A label band on the front.
  p.setBrush(QColor(0x2c, 0x4c, 0x8c));
  p.drawRect(QRectF(3, 96, 129, 34));

  // Terminals: red posts on the top, marked + (left) and - (right) on the
  // front.
  for (QPointF post :
       {bench::battery_plus_terminal, bench::battery_minus_terminal}) {
    QLinearGradient red(post.x() - 9, 0, post.x() + 9, 0);
    red.setColorAt(0, QColor(0xa0, 0x10, 0x10));
    red.setColorAt(0.4, QColor(0xf4, 0x4c, 0x3c));
    red.setColorAt(1, QColor(0x80, 0x0a, 0x0a));
    p.setPen(QPen(QColor(0x5a, 0x08, 0x08), 1.2));
    p.setBrush(red);
    p.drawRect(QRectF(post.x() - 9, post.y(), 18, 12));
    p.drawEllipse(QPointF(post.x(), post.y() + 12), 9, 3.5);
    p.setBrush(QColor(0xff, 0x70, 0x60));
    p.drawEllipse(QPointF(post.x(), post.y()), 9, 3.5);
    p.setBrush(QColor(0xd8, 0xc0, 0x70));
    p.drawEllipse(QPointF(post.x(), post.y() - 1), 4, 2);
  }
  p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 4, Qt::SolidLine, Qt::FlatCap));
  const double mark_y = 75;
  const double plus_x = bench::battery_plus_terminal.x() - 8,
               minus_x = bench::battery_minus_terminal.x() - 10;
  p.drawLine(QPointF(plus_x - 9, mark_y), QPointF(plus_x + 9, mark_y));
  p.drawLine(QPointF(plus_x, mark_y - 9), QPointF(plus_x, mark_y + 9));
  p.drawLine(QPointF(minus_x - 9, mark_y), QPointF(minus_x + 9, mark_y));
  return image;
}
