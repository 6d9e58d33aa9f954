// SPDX-License-Identifier: GPL-3.0-or-later
// A meter's scale and needle as words; see the header. Only the Russian
// forms these sentences need are made here: the count of divisions takes
// its plural by the last two digits, and the needle's division is an
// ordinal whose prepositional ending is "-м" for every number.
#include "bench/meter_description.h"

#include "bench/decimal_comma.h"

namespace {

// "деление" after a count: 1, 21 деление; 2–4, 22 деления; 5–20 делений.
const char* divisions_word(int count) {
  const int last_two = count % 100, last = count % 10;
  if (last_two >= 11 && last_two <= 14) return "делений";
  if (last == 1) return "деление";
  if (last >= 2 && last <= 4) return "деления";
  return "делений";
}

}  // namespace

std::string meter_description(const readings::Scale& scale,
                              int needle_division) {
  std::string out = "шкала от 0 до " + decimal_comma(scale.full_scale) + " " +
                    scale.unit + ", " + std::to_string(scale.divisions) + " " +
                    divisions_word(scale.divisions) + "; стрелка на ";
  if (needle_division == 0) return out + "нуле";
  return out + std::to_string(needle_division) + "-м делении";
}

std::string meter_description(const readings::Meter& meter, bool closed) {
  return meter_description(meter.scale,
                           closed ? readings::reading_division(meter) : 0);
}
