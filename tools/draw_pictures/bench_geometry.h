// SPDX-License-Identifier: GPL-3.0-or-later
// Where things are: the task page's picture positions (page coordinates, as
// the program places its image controls), the meters' scale geometry and the
// wire-reachable terminals of each apparatus picture (picture coordinates).
// The drawings and the wiring both read these, so a terminal moved in one
// picture moves the wire end with it. The meters' places and the dial come
// from the program's table of meters (bench/readings.h), which also gives
// the needles' pictures and places. Nothing is drawn here.
#pragma once

#include <QPointF>

#include "bench/readings.h"

namespace bench {

// A table point as a painter's point.
constexpr QPointF point(readings::Point p) { return QPointF(p.x, p.y); }

// Picture positions on the task page; the meters' come from the table.
inline constexpr QPointF voltmeter_at = point(readings::kVoltmeter.at);
inline constexpr QPointF ammeter_a1_at = point(readings::kAmmeterA1.at);
inline constexpr QPointF ammeter_a2_at = point(readings::kAmmeterA2.at);
inline constexpr QPointF ammeter_a_at = point(readings::kAmmeterA.at);
inline constexpr QPointF resistor_r1_at{536, 424};
inline constexpr QPointF resistor_r2_at{536, 312};
inline constexpr QPointF battery_at{1040, 280};
inline constexpr QPointF switch_at{56, 118};
inline constexpr QPointF wiring_at{44, 29};
inline constexpr QPointF diagram_at{837, 45};
inline constexpr QPointF table_at{528, 568};

// Meter scale, from the table's dial: centred on the pivot where the placed
// needles' lines meet. Angles count counter-clockwise from the rightward
// horizontal, from zero at zero_angle to full scale at full_angle.
inline constexpr QPointF meter_pivot = point(readings::kDial.pivot);
inline constexpr double zero_angle = readings::kDial.zero_angle;
inline constexpr double full_angle = readings::kDial.full_angle;
// The needle segments end 70-76 px from the pivot; the ticks begin just beyond.
inline constexpr double tick_inner = readings::kDial.ticks_from;
inline constexpr double tick_minor_outer = readings::kDial.minor_ticks_to;
inline constexpr double tick_major_outer = 90;
inline constexpr double number_radius = 99;
// Every needle's lower end lies on this line: the top of the pivot cover.
inline constexpr double pivot_cover_top = 115;

// Terminal screws where the wires end, in each picture's own coordinates.
// The meters' terminals sit low on the sides, outside the dial, and within
// the top 150 px: the lower ammeter's picture runs past the wiring's bottom.
inline constexpr QPointF meter_left_terminal{14, 135};
inline constexpr QPointF meter_right_terminal{174, 135};
inline constexpr QPointF resistor_left_terminal{16, 55};
inline constexpr QPointF resistor_right_terminal{190, 55};
inline constexpr QPointF battery_plus_terminal{38, 30};
inline constexpr QPointF battery_minus_terminal{117, 30};
inline constexpr QPointF switch_left_terminal{14, 129};
inline constexpr QPointF switch_right_terminal{152, 129};

}  // namespace bench
