// SPDX-License-Identifier: GPL-3.0-or-later
// A meter's words for a screen reader: the scale and where the needle
// stands, in the page's Russian, with the count's plural and the
// ordinal's ending right; the bench's four meters open and closed as the
// table reads them. That the words match the drawn scales and needles is
// the pictures test's (tests/pictures_test.cpp).
#include "bench/meter_description.h"

#include <gtest/gtest.h>

namespace {

TEST(MeterDescription, TheScaleAndTheNeedlesDivisionInWords) {
  struct Case {
    readings::Scale scale;
    int needle_division;
    const char* said;
  };
  const Case cases[] = {
      {{2000, "А", 20}, 0, "шкала от 0 до 2 А, 20 делений; стрелка на нуле"},
      {{2000, "А", 20},
       1,
       "шкала от 0 до 2 А, 20 делений; стрелка на 1-м делении"},
      {{6000, "В", 12},
       12,
       "шкала от 0 до 6 В, 12 делений; стрелка на 12-м делении"},
      {{1500, "А", 15},
       3,
       "шкала от 0 до 1,5 А, 15 делений; стрелка на 3-м делении"},
      {{250, "А", 5}, 0, "шкала от 0 до 0,25 А, 5 делений; стрелка на нуле"},
      // The count's plural goes by its last two digits.
      {{3000, "В", 1},
       1,
       "шкала от 0 до 3 В, 1 деление; стрелка на 1-м делении"},
      {{3000, "В", 3},
       2,
       "шкала от 0 до 3 В, 3 деления; стрелка на 2-м делении"},
      {{3000, "В", 11}, 0, "шкала от 0 до 3 В, 11 делений; стрелка на нуле"},
      {{3000, "В", 14}, 0, "шкала от 0 до 3 В, 14 делений; стрелка на нуле"},
      {{3000, "В", 21}, 0, "шкала от 0 до 3 В, 21 деление; стрелка на нуле"},
      {{3000, "В", 24}, 0, "шкала от 0 до 3 В, 24 деления; стрелка на нуле"},
      {{3000, "В", 111}, 0, "шкала от 0 до 3 В, 111 делений; стрелка на нуле"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(meter_description(c.scale, c.needle_division), c.said);
}

TEST(MeterDescription, TheBenchsMetersOpenAtZeroAndClosedOnTheirReadings) {
  const struct {
    const readings::Meter& meter;
    const char* open;
    const char* closed;
  } cases[] = {
      {readings::kAmmeterA1, "шкала от 0 до 2 А, 20 делений; стрелка на нуле",
       "шкала от 0 до 2 А, 20 делений; стрелка на 16-м делении"},
      {readings::kAmmeterA2, "шкала от 0 до 2 А, 20 делений; стрелка на нуле",
       "шкала от 0 до 2 А, 20 делений; стрелка на 4-м делении"},
      {readings::kAmmeterA, "шкала от 0 до 2 А, 20 делений; стрелка на нуле",
       "шкала от 0 до 2 А, 20 делений; стрелка на 20-м делении"},
      {readings::kVoltmeter, "шкала от 0 до 6 В, 12 делений; стрелка на нуле",
       "шкала от 0 до 6 В, 12 делений; стрелка на 10-м делении"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meter_description(c.meter, false), c.open) << c.meter.name;
    EXPECT_EQ(meter_description(c.meter, true), c.closed) << c.meter.name;
  }
}

}  // namespace
