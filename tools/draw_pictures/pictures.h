// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing functions, one for each picture of the program. Each returns a
// premultiplied ARGB image of the picture's exact size on a transparent ground
// (opaque pictures fill their whole area). Palette reduction and file formats
// are the caller's business (see catalogue.h).
#pragma once

#include <QImage>
#include <string>
#include <QRgb>

#include "bench/readings.h"

// The meters' light-blue dial; the needles are flattened over it.
inline constexpr QRgb dial_colour = 0xffd8ecf8u;

QImage draw_ammeter();
QImage draw_voltmeter();
// The needle of one meter at zero (open) or on its reading (closed), at the
// size of its picture in the table.
QImage draw_needle(const readings::Meter& meter, bool closed);
QImage draw_resistor();
QImage draw_battery();
QImage draw_switch(bool closed);
QImage draw_wiring();
QImage draw_circuit_diagram();
QImage draw_results_table();
QImage draw_title_lettering();
QImage draw_equalities();
QImage draw_photograph();
QImage draw_icon();
// The same icon drawn smoothly at size × size, and as an SVG document.
QImage draw_icon_at(int size);
std::string icon_svg();
