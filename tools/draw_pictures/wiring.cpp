// SPDX-License-Identifier: GPL-3.0-or-later
// The wiring picture: red wires with light bare tips on a transparent ground,
// joining the terminals of the pictured apparatus where they stand on the
// task page, as the circuit diagram shows: battery (-) - switch - node L;
// from L the branches A1 - upper resistor and A2 - lower resistor, and the
// voltmeter; they meet at node R, which goes through the main ammeter A back
// to battery (+). Wires run round the dials, never across one. Where the
// apparatus pictures stand and where their terminals are comes from
// bench_geometry.h; this file only routes between them.
#include <QPainterPath>
#include <vector>

#include "bench_geometry.h"
#include "paint.h"
#include "pictures.h"

namespace {

using namespace bench;

QPointF on_page(QPointF picture_at, QPointF terminal) {
  return picture_at + terminal;
}

struct Wire {
  std::vector<QPointF> points;  // page coordinates
  bool tip_at_start;            // the ends that go into a terminal are bare
  bool tip_at_end;
};

std::vector<Wire> wires() {
  const QPointF battery_minus = on_page(battery_at, battery_minus_terminal);
  const QPointF battery_plus = on_page(battery_at, battery_plus_terminal);
  const QPointF switch_left = on_page(switch_at, switch_left_terminal);
  const QPointF switch_right = on_page(switch_at, switch_right_terminal);
  const QPointF a1_left = on_page(ammeter_a1_at, meter_left_terminal);
  const QPointF a1_right = on_page(ammeter_a1_at, meter_right_terminal);
  const QPointF a2_left = on_page(ammeter_a2_at, meter_left_terminal);
  const QPointF a2_right = on_page(ammeter_a2_at, meter_right_terminal);
  const QPointF a_left = on_page(ammeter_a_at, meter_left_terminal);
  const QPointF a_right = on_page(ammeter_a_at, meter_right_terminal);
  const QPointF v_left = on_page(voltmeter_at, meter_left_terminal);
  const QPointF v_right = on_page(voltmeter_at, meter_right_terminal);
  const QPointF r2_left = on_page(resistor_r2_at, resistor_left_terminal);
  const QPointF r2_right = on_page(resistor_r2_at, resistor_right_terminal);
  const QPointF r1_left = on_page(resistor_r1_at, resistor_left_terminal);
  const QPointF r1_right = on_page(resistor_r1_at, resistor_right_terminal);

  // Channels between the pictures: above everything, left of the ammeters,
  // between the ammeters and the resistors, between the resistors and A, and
  // between A and the battery.
  const double top_y = 37, above_a1_y = 92, above_battery_y = 262;
  const double left_x = 52, node_l_x = 255, node_r_x = 770,
               battery_right_x = 1214, a_battery_x = 1012;
  const double v_approach_x = 530, a1_r2_x = 500, a2_r1_x = 515;

  return {
      {{battery_minus,
        {battery_minus.x(), above_battery_y},
        {battery_right_x, above_battery_y},
        {battery_right_x, top_y},
        {left_x, top_y},
        {left_x, switch_left.y()},
        switch_left},
       true,
       true},
      {{battery_plus,
        {battery_plus.x(), above_battery_y},
        {a_battery_x, above_battery_y},
        {a_battery_x, a_right.y()},
        a_right},
       true,
       true},
      {{switch_right, a1_left}, true, true},
      {{{node_l_x, a1_left.y()}, {node_l_x, a2_left.y()}, a2_left},
       false,
       true},
      {{{node_l_x, a1_left.y()},
        {node_l_x, above_a1_y},
        {v_approach_x, above_a1_y},
        {v_approach_x, v_left.y()},
        v_left},
       false,
       true},
      {{a1_right, {a1_r2_x, a1_right.y()}, {a1_r2_x, r2_left.y()}, r2_left},
       true,
       true},
      {{a2_right, {a2_r1_x, a2_right.y()}, {a2_r1_x, r1_left.y()}, r1_left},
       true,
       true},
      {{v_right, {node_r_x, v_right.y()}, {node_r_x, r1_right.y()}, r1_right},
       true,
       true},
      {{r2_right, a_left}, true, true},
  };
}

// Where wires join without a corner.
std::vector<QPointF> junctions() {
  return {{255, on_page(ammeter_a1_at, meter_left_terminal).y()},
          {770, on_page(ammeter_a_at, meter_left_terminal).y()}};
}

constexpr double tip_length = 13;
constexpr double corner_radius = 9;

QPointF towards(QPointF from, QPointF to, double distance) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  return length == 0 ? from : from + d * (distance / length);
}

// The insulated part: the polyline with rounded corners, shortened at bare
// ends.
QPainterPath insulated_path(const Wire& wire) {
  std::vector<QPointF> pts = wire.points;
  if (wire.tip_at_start) pts.front() = towards(pts[0], pts[1], tip_length);
  if (wire.tip_at_end)
    pts.back() = towards(pts.back(), pts[pts.size() - 2], tip_length);
  QPainterPath path(pts.front());
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    path.lineTo(towards(pts[i], pts[i - 1], corner_radius));
    path.quadTo(pts[i], towards(pts[i], pts[i + 1], corner_radius));
  }
  path.lineTo(pts.back());
  return path;
}

void draw_tip(QPainter& p, QPointF terminal, QPointF next) {
  const QPointF start = towards(terminal, next, tip_length + 1);
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(start, terminal);
  p.setPen(QPen(QColor(0xec, 0xec, 0xe4), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(start, terminal);
}

}  // namespace

QImage draw_wiring() {
  QImage image = blank_canvas(1184, 517);
  QPainter p(&image);
  smooth(p);
  p.translate(-wiring_at);
  const auto all = wires();
  for (const Wire& wire : all) {
    if (wire.tip_at_start) draw_tip(p, wire.points[0], wire.points[1]);
    if (wire.tip_at_end)
      draw_tip(p, wire.points.back(), wire.points[wire.points.size() - 2]);
  }
  p.setBrush(Qt::NoBrush);
  const struct {
    QColor colour;
    double width;
  } layers[] = {{QColor(0x6c, 0x0c, 0x0c), 6.5},
                {QColor(0xd8, 0x22, 0x1c), 4.4},
                {QColor(0xf8, 0x8c, 0x80), 1.3}};
  for (const auto& layer : layers) {
    p.setPen(QPen(layer.colour, layer.width, Qt::SolidLine, Qt::FlatCap,
                  Qt::RoundJoin));
    for (const Wire& wire : all) p.drawPath(insulated_path(wire));
  }
  p.setPen(QPen(QColor(0x6c, 0x0c, 0x0c), 1.2));
  p.setBrush(QColor(0xd8, 0x22, 0x1c));
  for (QPointF dot : junctions()) p.drawEllipse(dot, 5.5, 5.5);
  return image;
}
