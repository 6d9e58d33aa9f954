// SPDX-License-Identifier: GPL-3.0-or-later
// The title page's photograph, painted: high-voltage pylons and their power
// lines as dark silhouettes against an orange sunset sky over dark fields.
// Opaque; written as JPEG by the caller.
#include <QPainterPath>
#include <vector>

#include "paint.h"
#include "pictures.h"

namespace {

constexpr int width = 276, height = 176;
const QColor silhouette(0x24, 0x12, 0x10);

struct Pylon {
  double foot_x;  // centre between the legs, on the ground
  double ground_y;
  double tall;
};

// Where the three cross-arm tips of a pylon are: left, right and top.
std::vector<QPointF> arm_tips(const Pylon& t) {
  const double s = t.tall / 100;
  return {{t.foot_x - 26 * s, t.ground_y - 72 * s},
          {t.foot_x + 26 * s, t.ground_y - 72 * s},
          {t.foot_x - 18 * s, t.ground_y - 88 * s},
          {t.foot_x + 18 * s, t.ground_y - 88 * s}};
}

void draw_pylon(QPainter& p, const Pylon& t) {
  const double s = t.tall / 100;
  auto at = [&](double x, double y) {
    return QPointF(t.foot_x + x * s, t.ground_y - y * s);
  };
  p.setPen(QPen(silhouette, std::max(1.0, 1.8 * s), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  // Legs tapering to the waist, then the narrow top.
  const QPointF left_foot = at(-14, 0), right_foot = at(14, 0),
                left_waist = at(-5, 62), right_waist = at(5, 62);
  const QPointF left_top = at(-3, 100), right_top = at(3, 100);
  p.drawLine(left_foot, left_waist);
  p.drawLine(right_foot, right_waist);
  p.drawLine(left_waist, left_top);
  p.drawLine(right_waist, right_top);
  p.drawLine(left_top, right_top);
  // Lattice bracing between the legs.
  p.setPen(QPen(silhouette, std::max(0.7, 1.0 * s)));
  for (int i = 0; i < 6; ++i) {
    const double y0 = i * 62 / 6.0, y1 = (i + 1) * 62 / 6.0;
    const double w0 = 14 - 9 * y0 / 62, w1 = 14 - 9 * y1 / 62;
    p.drawLine(at(-w0, y0), at(w1, y1));
    p.drawLine(at(w0, y0), at(-w1, y1));
    p.drawLine(at(-w1, y1), at(w1, y1));
  }
  for (double y : {72.0, 88.0}) {
    const double reach = y < 80 ? 26 : 18;
    p.setPen(QPen(silhouette, std::max(1.0, 1.6 * s)));
    p.drawLine(at(-reach, y), at(reach, y));
    p.drawLine(at(-reach, y), at(-4, y - 7));
    p.drawLine(at(reach, y), at(4, y - 7));
  }
}

// A sagging line between two points.
void draw_span(QPainter& p, QPointF from, QPointF to, double sag) {
  QPainterPath path(from);
  path.quadTo((from + to) / 2 + QPointF(0, 2 * sag), to);
  p.drawPath(path);
}

}  // namespace

QImage draw_photograph() {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  smooth(p);
  QLinearGradient sky(0, 0, 0, 140);
  sky.setColorAt(0, QColor(0x6a, 0x2c, 0x4a));
  sky.setColorAt(0.35, QColor(0xc8, 0x4c, 0x30));
  sky.setColorAt(0.7, QColor(0xf4, 0x8c, 0x2c));
  sky.setColorAt(1, QColor(0xff, 0xd0, 0x70));
  p.fillRect(0, 0, width, height, sky);

  // The low sun and its glow.
  const QPointF sun(168, 126);
  QRadialGradient glow(sun, 70);
  glow.setColorAt(0, QColor(0xff, 0xf0, 0xb0, 230));
  glow.setColorAt(0.25, QColor(0xff, 0xc0, 0x60, 120));
  glow.setColorAt(1, QColor(0xff, 0x90, 0x30, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(sun, 70, 70);
  p.setBrush(QColor(0xff, 0xf4, 0xc8));
  p.drawEllipse(sun, 13, 13);

  // Thin clouds across the sky.
  p.setBrush(QColor(0x9c, 0x3c, 0x3c, 110));
  p.drawEllipse(QRectF(20, 40, 120, 8));
  p.drawEllipse(QRectF(150, 58, 110, 7));
  p.drawEllipse(QRectF(60, 84, 90, 5));

  // Dark fields with a low ridge.
  QPainterPath ground(QPointF(0, 140));
  ground.cubicTo(QPointF(60, 132), QPointF(110, 146), QPointF(170, 138));
  ground.cubicTo(QPointF(210, 133), QPointF(250, 140), QPointF(width, 136));
  ground.lineTo(width, height);
  ground.lineTo(0, height);
  ground.closeSubpath();
  p.setBrush(QColor(0x2c, 0x16, 0x12));
  p.drawPath(ground);

  // Pylons receding to the right, joined by sagging lines.
  const std::vector<Pylon> pylons = {
      {52, 150, 128}, {150, 141, 74}, {214, 138, 44}, {250, 137, 26}};
  for (const Pylon& t : pylons) draw_pylon(p, t);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(silhouette, 1.0));
  for (size_t i = 0; i + 1 < pylons.size(); ++i) {
    const auto a = arm_tips(pylons[i]), b = arm_tips(pylons[i + 1]);
    for (size_t k = 0; k < a.size(); ++k)
      draw_span(p, a[k], b[k], 6.0 * pylons[i].tall / 100);
  }
  // Lines leaving the picture on the left, from the nearest pylon.
  for (QPointF tip : arm_tips(pylons[0]))
    draw_span(p, QPointF(-4, tip.y() + 18), tip, 5);
  return image;
}
