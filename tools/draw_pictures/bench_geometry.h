// SPDX-License-Identifier: GPL-3.0-or-later
// Where things are: the task page's picture positions (page coordinates, as
// the program places its image controls), the meters' scale geometry and the
// wire-reachable terminals of each apparatus picture (picture coordinates).
// The drawings and the wiring both read these, so a terminal moved in one
// picture moves the wire end with it. Nothing is drawn here.
#pragma once

#include <QPointF>

namespace bench {

// Picture positions on the task page.
inline constexpr QPointF voltmeter_at{545, 48};
inline constexpr QPointF ammeter_a1_at{288, 112};
inline constexpr QPointF ammeter_a2_at{288, 392};
inline constexpr QPointF ammeter_a_at{802, 232};
inline constexpr QPointF resistor_r1_at{536, 424};
inline constexpr QPointF resistor_r2_at{536, 312};
inline constexpr QPointF battery_at{1040, 280};
inline constexpr QPointF switch_at{56, 118};
inline constexpr QPointF wiring_at{44, 29};
inline constexpr QPointF diagram_at{837, 45};
inline constexpr QPointF table_at{528, 568};

// Needle pictures and where the program puts them: switch closed (on the
// readings) and open (at zero). A needle's size follows its picture.
struct NeedlePlace {
  const char* file;
  QPointF at;
};
inline constexpr NeedlePlace closed_needles[] = {
    {"needle_a_2.gif", {920, 326}},
    {"needle_v_5.gif", {650, 119}},
    {"needle_a1_1_6.gif", {390, 180}},
    {"needle_a2_0_4.gif", {340, 461}}};
inline constexpr NeedlePlace open_needles[] = {
    {"needle_ammeter_zero.gif", {829, 323}},
    {"needle_voltmeter_zero.gif", {571, 139}},
    {"needle_ammeter_zero.gif", {316, 203}},
    {"needle_ammeter_zero.gif", {316, 483}}};

// Meter scale. The needle pictures are placed at fixed page positions; their
// lines, extended, meet about here in the meter picture, so the scale is
// centred on this point. Angles count counter-clockwise from the rightward
// horizontal: zero at 150 degrees, full scale (2 A, 6 V) at 30.
inline constexpr QPointF meter_pivot{93, 129};
inline constexpr double zero_angle = 150;
inline constexpr double full_angle = 30;
// The needle segments end 70-76 px from the pivot; the ticks begin just beyond.
inline constexpr double tick_inner = 78;
inline constexpr double tick_minor_outer = 85;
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
