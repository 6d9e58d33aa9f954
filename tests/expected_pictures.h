// SPDX-License-Identifier: GPL-3.0-or-later
// What the window expects of each built-in GIF and JPEG: its size, and
// whether it has a transparent colour. Shared by the test of the picture
// tool's output and the test of the pictures embedded in the program.
#pragma once

struct ExpectedPicture {
  const char* file;
  int width, height;
  bool transparent;
};

inline constexpr ExpectedPicture kExpectedPictures[] = {
    {"ammeter.gif", 188, 257, true},
    {"voltmeter.gif", 188, 257, true},
    {"needle_ammeter_zero.gif", 41, 24, true},
    {"needle_voltmeter_zero.gif", 42, 24, true},
    {"needle_a1_1_6.gif", 35, 47, true},
    {"needle_a2_0_4.gif", 32, 46, true},
    {"needle_a_2.gif", 35, 21, true},
    {"needle_v_5.gif", 37, 44, true},
    {"resistor.gif", 206, 98, true},
    {"battery.gif", 155, 193, true},
    {"switch_open.gif", 166, 153, true},
    {"switch_closed.gif", 166, 153, true},
    {"wiring.gif", 1184, 517, true},
    {"circuit_diagram.gif", 360, 184, true},
    {"results_table.gif", 731, 105, false},
    {"title_lettering.gif", 385, 97, true},
    {"equalities.gif", 371, 83, true},
    {"pylons.jpg", 276, 176, false},
    {"icon.gif", 32, 32, true},
};
