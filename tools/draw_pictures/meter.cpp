// SPDX-License-Identifier: GPL-3.0-or-later
// The ammeter and voltmeter pictures (one body, two scales) and the needle
// segments that the program places over them. The scale is centred on the
// pivot that the needle positions imply (see bench_geometry.h), its divisions
// and numbers are the table's (bench/readings.h); this file does not know
// where the meters stand on the page.
#include <QPainterPath>
#include <QtMath>

#include "bench/decimal_comma.h"
#include "bench_geometry.h"
#include "paint.h"
#include "pictures.h"

namespace {

// A meter's scale as drawn: the table's full scale and divisions, a number
// at every per_number-th tick, and the unit's letter.
struct Scale {
  const readings::Scale& table;
  int per_number;
  const char* unit;
};

QPointF on_arc(double angle_degrees, double radius) {
  const double a = qDegreesToRadians(angle_degrees);
  return bench::meter_pivot +
         QPointF(radius * std::cos(a), -radius * std::sin(a));
}

void draw_base(QPainter& p) {
  // Brown wooden base under the case, with a darker plinth.
  QLinearGradient wood(0, 112, 0, 252);
  wood.setColorAt(0, QColor(0xa8, 0x6c, 0x3a));
  wood.setColorAt(1, QColor(0x7a, 0x48, 0x22));
  p.setPen(QPen(QColor(0x4a, 0x2a, 0x12), 1.5));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(1, 112, 186, 140), 8, 8);
  p.setBrush(QColor(0x5e, 0x36, 0x18));
  p.drawRoundedRect(QRectF(1, 236, 186, 16), 6, 6);

  // The zero-setting knob, black with a white mark.
  const QPointF knob(93, 196);
  QRadialGradient shine(knob + QPointF(-4, -4), 16);
  shine.setColorAt(0, QColor(0x70, 0x70, 0x70));
  shine.setColorAt(1, QColor(0x10, 0x10, 0x10));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  p.setBrush(shine);
  p.drawEllipse(knob, 15, 15);
  p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(knob + QPointF(0, -11), knob + QPointF(0, -4));
}

void draw_terminal(QPainter& p, QPointF screw) {
  // Red clip terminal: a red body with a brass screw where the wire is clamped.
  QLinearGradient red(0, screw.y() - 14, 0, screw.y() + 14);
  red.setColorAt(0, QColor(0xf0, 0x40, 0x30));
  red.setColorAt(1, QColor(0xa0, 0x10, 0x10));
  p.setPen(QPen(QColor(0x60, 0x08, 0x08), 1.2));
  p.setBrush(red);
  p.drawRoundedRect(QRectF(screw.x() - 12, screw.y() - 14, 24, 28), 5, 5);
  p.setBrush(QColor(0xd8, 0xc0, 0x70));
  p.setPen(QPen(QColor(0x6a, 0x50, 0x10), 1));
  p.drawEllipse(screw, 5.5, 5.5);
  p.drawLine(screw + QPointF(-4, 0), screw + QPointF(4, 0));
}

QPainterPath case_outline(double inset) {
  QPainterPath upper, lower;
  upper.addRoundedRect(QRectF(inset, inset, 188 - 2 * inset, 114 - 2 * inset),
                       12 - inset, 12 - inset);
  lower.addRoundedRect(QRectF(38 + inset, 96, 112 - 2 * inset, 56 - inset), 8,
                       8);
  return upper.united(lower);
}

void draw_case(QPainter& p) {
  QLinearGradient grey(0, 0, 188, 152);
  grey.setColorAt(0, QColor(0xb4, 0xb4, 0xb4));
  grey.setColorAt(1, QColor(0x78, 0x78, 0x78));
  p.setPen(QPen(QColor(0x48, 0x48, 0x48), 1.5));
  p.setBrush(grey);
  p.drawPath(case_outline(0.75));
  p.setPen(QPen(QColor(0x58, 0x6c, 0x7c), 1));
  p.setBrush(QColor::fromRgb(dial_colour));
  p.drawPath(case_outline(6));
}

void draw_scale(QPainter& p, const Scale& scale) {
  const QColor ink(0x14, 0x14, 0x30);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.4));
  const double r = bench::tick_inner;
  p.drawArc(QRectF(bench::meter_pivot.x() - r, bench::meter_pivot.y() - r,
                   2 * r, 2 * r),
            int(bench::full_angle * 16),
            int((bench::zero_angle - bench::full_angle) * 16));
  const int divisions = scale.table.divisions;
  const double step = (bench::zero_angle - bench::full_angle) / divisions;
  for (int i = 0; i <= divisions; ++i) {
    const double angle = bench::zero_angle - i * step;
    const bool major = i % scale.per_number == 0;
    p.setPen(QPen(ink, major ? 2.0 : 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(on_arc(angle, r),
               on_arc(angle, major ? bench::tick_major_outer
                                   : bench::tick_minor_outer));
    if (major) {
      p.setFont(pixel_font("Liberation Sans", 15, true));
      const readings::Thousandths value =
          i * readings::division_value(scale.table);
      centred_text(p, on_arc(angle, bench::number_radius),
                   QString::fromStdString(decimal_comma(value)));
    }
  }
  p.setFont(pixel_font("Liberation Serif", 26, true));
  p.setPen(ink);
  centred_text(p, QPointF(bench::meter_pivot.x(), 90),
               QString::fromUtf8(scale.unit));
}

void draw_pivot_cover(QPainter& p) {
  // Grey cover over the needle's pivot; the needle segments end at its flat
  // top.
  const double top = bench::pivot_cover_top;
  QLinearGradient grey(0, top, 0, 148);
  grey.setColorAt(0, QColor(0xc8, 0xc8, 0xc8));
  grey.setColorAt(1, QColor(0x80, 0x80, 0x80));
  QPainterPath cover;
  cover.addRoundedRect(QRectF(58, top, 70, 36), 5, 5);
  p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
  p.setBrush(grey);
  p.drawPath(cover);
  // Screw head on the pivot.
  const QPointF screw = bench::meter_pivot + QPointF(0, 3);
  QRadialGradient metal(screw + QPointF(-2, -2), 9);
  metal.setColorAt(0, QColor(0xf0, 0xf0, 0xf0));
  metal.setColorAt(1, QColor(0x90, 0x90, 0x90));
  p.setBrush(metal);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.drawEllipse(screw, 8, 8);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.8));
  p.drawLine(screw + QPointF(-5, 3), screw + QPointF(5, -3));
}

QImage draw_meter(const readings::Picture& picture, const Scale& scale) {
  QImage image = blank_canvas(picture.width, picture.height);
  QPainter p(&image);
  smooth(p);
  draw_base(p);
  draw_terminal(p, bench::meter_left_terminal);
  draw_terminal(p, bench::meter_right_terminal);
  draw_case(p);
  draw_scale(p, scale);
  draw_pivot_cover(p);
  return image;
}

}  // namespace

QImage draw_ammeter() {
  return draw_meter(readings::kAmmeterPicture,
                    Scale{readings::kAmmeterScale, 5, "A"});
}

QImage draw_voltmeter() {
  return draw_meter(readings::kVoltmeterPicture,
                    Scale{readings::kVoltmeterScale, 2, "V"});
}

QImage draw_needle(const readings::Meter& meter, bool closed) {
  // A dark line from corner to corner: bottom-left to top-right when the
  // needle points right of the pivot (past half scale), bottom-right to
  // top-left otherwise.
  const readings::Picture& picture =
      (closed ? meter.closed : meter.open).picture;
  const bool rising_right =
      closed && 2 * meter.reading > meter.scale.full_scale;
  const int width = picture.width, height = picture.height;
  QImage image = blank_canvas(width, height);
  QPainter p(&image);
  smooth(p);
  p.setPen(QPen(QColor(0x18, 0x18, 0x18), 2.2, Qt::SolidLine, Qt::FlatCap));
  const QPointF bottom(rising_right ? 0 : width, height),
      top(rising_right ? width : 0, 0);
  p.drawLine(bottom, top);
  return image;
}
