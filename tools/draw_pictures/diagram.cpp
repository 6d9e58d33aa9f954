// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit diagram: black schematic lines on a transparent ground. The top
// line holds the switch and the battery (its long plate marked +); below it
// the voltmeter V across the two parallel branches, A1 with R1 above and A2
// with R2 below; the main ammeter A on the right, in the line back to the
// battery. It follows the wiring's circuit but not its geometry.
#include <QFontMetricsF>

#include "paint.h"
#include "pictures.h"

namespace {

const QColor ink(0x10, 0x10, 0x10);
constexpr double top_y = 20, volt_y = 60, upper_y = 110, lower_y = 160;
constexpr double left_x = 40, right_x = 262, return_x = 332;
constexpr double meter_radius = 14;

// A letter with an optional subscript, centred on `centre`.
void label(QPainter& p, QPointF centre, const QString& letter,
           const QString& index, int size) {
  const QFont big = pixel_font("Liberation Serif", size, false, true);
  const QFont small = pixel_font("Liberation Serif", size * 3 / 4, false, true);
  const double w1 = QFontMetricsF(big).horizontalAdvance(letter);
  const double w2 =
      index.isEmpty() ? 0 : QFontMetricsF(small).horizontalAdvance(index);
  const double cap = QFontMetricsF(big).capHeight();
  const double x = centre.x() - (w1 + w2) / 2, baseline = centre.y() + cap / 2;
  p.setPen(ink);
  p.setFont(big);
  p.drawText(QPointF(x, baseline), letter);
  if (!index.isEmpty()) {
    p.setFont(small);
    p.drawText(QPointF(x + w1, baseline + size * 0.22), index);
  }
}

void meter(QPainter& p, QPointF centre, const QString& letter,
           const QString& index) {
  p.setPen(QPen(ink, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, meter_radius, meter_radius);
  label(p, centre + QPointF(index.isEmpty() ? 0 : -1, 0), letter, index,
        index.isEmpty() ? 18 : 16);
}

void resistor(QPainter& p, QPointF centre, const QString& index) {
  p.setPen(QPen(ink, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(centre.x() - 24, centre.y() - 7, 48, 14));
  label(p, centre + QPointF(0, -19), "R", index, 17);
}

void dot(QPainter& p, QPointF at) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(at, 3.2, 3.2);
}

}  // namespace

QImage draw_circuit_diagram() {
  QImage image = blank_canvas(360, 184);
  QPainter p(&image);
  smooth(p);
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::SquareCap));

  // Top line: switch, then battery (short thick plate -, long thin plate +).
  const double switch_from = 100, switch_to = 140, minus_x = 206, plus_x = 216;
  p.drawLine(QPointF(left_x, top_y), QPointF(switch_from, top_y));
  p.drawLine(QPointF(switch_to, top_y), QPointF(minus_x, top_y));
  p.drawLine(QPointF(plus_x, top_y), QPointF(return_x, top_y));
  p.drawLine(QPointF(switch_from, top_y), QPointF(switch_to - 4, top_y - 14));
  p.setPen(QPen(ink, 4.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(minus_x, top_y - 8), QPointF(minus_x, top_y + 8));
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(plus_x, top_y - 15), QPointF(plus_x, top_y + 15));
  p.setFont(pixel_font("Liberation Sans", 15, true));
  centred_text(p, QPointF(plus_x + 11, top_y - 10), "+");
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::SquareCap));

  // The node rails, the voltmeter line and the two branches.
  p.drawLine(QPointF(left_x, top_y), QPointF(left_x, lower_y));
  p.drawLine(QPointF(right_x, volt_y), QPointF(right_x, lower_y));
  for (double y : {volt_y, upper_y, lower_y})
    p.drawLine(QPointF(left_x, y), QPointF(right_x, y));
  // The unbranched line through A, back to the battery.
  p.drawLine(QPointF(right_x, upper_y), QPointF(return_x, upper_y));
  p.drawLine(QPointF(return_x, upper_y), QPointF(return_x, top_y));

  // Elements over the lines, blanking the line under them.
  auto blank = [&](QRectF area) {
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(area, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  };
  const QPointF v(151, volt_y), a1(105, upper_y), r1(190, upper_y),
      a2(105, lower_y), r2(190, lower_y),
      a(return_x, (top_y + upper_y) / 2 + 4);
  for (QPointF m : {v, a1, a2, a})
    blank(QRectF(m.x() - meter_radius, m.y() - meter_radius, 2 * meter_radius,
                 2 * meter_radius));
  for (QPointF r : {r1, r2}) blank(QRectF(r.x() - 24, r.y() - 7, 48, 14));
  meter(p, v, "V", "");
  meter(p, a1, "A", "1");
  meter(p, a2, "A", "2");
  meter(p, a, "A", "");
  resistor(p, r1, "1");
  resistor(p, r2, "2");
  for (QPointF d : {QPointF(left_x, volt_y), QPointF(left_x, upper_y),
                    QPointF(right_x, upper_y)})
    dot(p, d);
  return image;
}
