// SPDX-License-Identifier: GPL-3.0-or-later
// A quantity in thousandths as the page writes it: a decimal comma, no
// trailing zeros, and no comma at all for a whole number (3125 is "3,125",
// 2000 is "2", 100 is "0,1"). Only values from zero up are written.
#pragma once

#include <string>

#include "bench/readings.h"

inline std::string decimal_comma(readings::Thousandths value) {
  const std::string whole = std::to_string(value / 1000);
  if (value % 1000 == 0) return whole;
  std::string fraction = std::to_string(1000 + value % 1000).substr(1);
  while (fraction.back() == '0') fraction.pop_back();
  return whole + "," + fraction;
}
