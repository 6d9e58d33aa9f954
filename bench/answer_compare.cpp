// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison an entry is judged by, apart from the fields it judges, so
// that it can be checked without a window.
#include "bench/answer_check.h"

bool is_expected_answer(std::string_view text, std::string_view expected) {
  return text == expected;
}
