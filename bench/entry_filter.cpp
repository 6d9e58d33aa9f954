// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric entry filter: the rule alone, apart from the fields it is
// applied to (bench/entry_fields.cpp), so that it can be checked without a
// window.
#include "bench/entry_filter.h"

char filter_numeric_key(char key, std::string_view field_text) {
  if (key == '\b' || (key >= '0' && key <= '9')) return key;
  if (key == ',' || key == '.') {
    return field_text.find(',') == std::string_view::npos ? ',' : '\0';
  }
  return '\0';
}
