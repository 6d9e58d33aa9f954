// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's four meters in one table: each meter's picture and its place
// on the task page, its scale, what it reads with the circuit closed, and
// its needle's picture and place with the circuit open (at zero) and closed
// (on the reading), with the dial that both meter pictures share. The
// program places its meters and needles from it, the picture tool draws the
// scales and needles from it, and the right answers are worked out from its
// readings. Quantities are whole thousandths of their unit (milliamperes,
// millivolts), so everything worked out from them is exact. It names no
// control and no toolkit type, and draws nothing.
#pragma once

namespace readings {

// A quantity in whole thousandths of its unit: 1600 is 1,6 A for a current.
using Thousandths = int;

struct Point {
  int x, y;
};

// A picture file and its size in pixels.
struct Picture {
  const char* file;
  int width, height;
};

// A needle's picture and where the program puts it, in page coordinates.
// The needle is a line from one corner of its picture to the opposite one.
struct NeedlePlace {
  Picture picture;
  Point at;
};

struct Scale {
  Thousandths full_scale;
  const char* unit;  // as the page writes it: "А", "В"
  int divisions;     // equal divisions from zero to full scale
};

struct Meter {
  const char* name;  // as the circuit diagram names it
  Picture picture;
  Point at;  // the meter picture's place on the task page
  Scale scale;
  Thousandths reading;  // with the circuit closed; open, every meter reads 0
  NeedlePlace open, closed;
};

// The dial, in the meter picture's own coordinates. The needles' lines,
// placed as the meters below say, meet at the pivot. Angles are degrees
// counter-clockwise from the rightward horizontal: zero stands at
// zero_angle, full scale at full_angle, and the divisions are equal between.
// Every tick runs outwards from ticks_from pixels from the pivot, the
// minor ones up to minor_ticks_to; the needles' tips stop short of them.
struct Dial {
  Point pivot;
  int zero_angle, full_angle;
  int ticks_from, minor_ticks_to;
};
inline constexpr Dial kDial = {.pivot = {93, 129},
                               .zero_angle = 150,
                               .full_angle = 30,
                               .ticks_from = 78,
                               .minor_ticks_to = 85};

inline constexpr Picture kAmmeterPicture = {"ammeter.gif", 188, 257};
inline constexpr Picture kVoltmeterPicture = {"voltmeter.gif", 188, 257};
inline constexpr Scale kAmmeterScale = {
    .full_scale = 2000, .unit = "А", .divisions = 20};
inline constexpr Scale kVoltmeterScale = {
    .full_scale = 6000, .unit = "В", .divisions = 12};
// The three ammeters' needles at zero share one picture.
inline constexpr Picture kAmmeterNeedleAtZero = {"needle_ammeter_zero.gif", 41,
                                                 24};

inline constexpr Meter kVoltmeter = {
    .name = "V",
    .picture = kVoltmeterPicture,
    .at = {545, 48},
    .scale = kVoltmeterScale,
    .reading = 5000,
    .open = {{"needle_voltmeter_zero.gif", 42, 24}, {571, 139}},
    .closed = {{"needle_v_5.gif", 37, 44}, {650, 119}}};
inline constexpr Meter kAmmeterA = {
    .name = "A",
    .picture = kAmmeterPicture,
    .at = {802, 232},
    .scale = kAmmeterScale,
    .reading = 2000,
    .open = {kAmmeterNeedleAtZero, {829, 323}},
    .closed = {{"needle_a_2.gif", 35, 21}, {920, 326}}};
inline constexpr Meter kAmmeterA1 = {
    .name = "A1",
    .picture = kAmmeterPicture,
    .at = {288, 112},
    .scale = kAmmeterScale,
    .reading = 1600,
    .open = {kAmmeterNeedleAtZero, {316, 203}},
    .closed = {{"needle_a1_1_6.gif", 35, 47}, {390, 180}}};
inline constexpr Meter kAmmeterA2 = {
    .name = "A2",
    .picture = kAmmeterPicture,
    .at = {288, 392},
    .scale = kAmmeterScale,
    .reading = 400,
    .open = {kAmmeterNeedleAtZero, {316, 483}},
    .closed = {{"needle_a2_0_4.gif", 32, 46}, {340, 461}}};

// All four, in the order the switch moves their needles.
inline constexpr Meter kMeters[] = {kVoltmeter, kAmmeterA, kAmmeterA1,
                                    kAmmeterA2};

// What one division of the scale is worth (the division value).
constexpr Thousandths division_value(const Scale& scale) {
  return scale.full_scale / scale.divisions;
}

// The division the needle stands on with the circuit closed, counted from
// the zero mark (0) to full scale (scale.divisions).
constexpr int reading_division(const Meter& meter) {
  return meter.reading / division_value(meter.scale);
}

constexpr bool reads_on_a_mark(const Meter& meter) {
  return meter.scale.full_scale % meter.scale.divisions == 0 &&
         meter.reading % division_value(meter.scale) == 0 &&
         meter.reading >= 0 && meter.reading <= meter.scale.full_scale;
}
static_assert(reads_on_a_mark(kVoltmeter) && reads_on_a_mark(kAmmeterA) &&
                  reads_on_a_mark(kAmmeterA1) && reads_on_a_mark(kAmmeterA2),
              "every reading lies on a division mark of its scale");

}  // namespace readings
