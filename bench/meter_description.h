// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about a meter: what a sighted pupil sees on
// it, its scale and where its needle stands, in the page's Russian
// ("шкала от 0 до 2 А, 20 делений; стрелка на 16-м делении"). It never says
// the value the needle shows nor the division value: working those out is
// the pupil's task. Pure text from the bench's table; it touches no control.
#pragma once

#include <string>

#include "bench/readings.h"

// The scale from zero to full scale with its number of divisions, and the
// needle on the given division counted from the zero mark (0: "на нуле").
std::string meter_description(const readings::Scale& scale,
                              int needle_division);

// The meter as it stands with the circuit closed (needle on its reading)
// or open (needle at zero).
std::string meter_description(const readings::Meter& meter, bool closed);
