// SPDX-License-Identifier: GPL-3.0-or-later
// The answer check as a pure decision: only the exact text is right. Near
// misses that a number-reading or trimming comparison would accept are wrong.
#include "bench/answer_check.h"

#include <gtest/gtest.h>

namespace {

TEST(AnswerCheck, OnlyTheExactTextIsRight) {
  struct Case {
    const char* text;
    const char* expected;
    bool right;
  };
  const Case cases[] = {
      {"0,1", "0,1", true},       {"3,125", "3,125", true},
      {"12,5", "12,5", true},     {"2", "2", true},
      {"0,10", "0,1", false},     {"0.1", "0,1", false},
      {",1", "0,1", false},       {"3,13", "3,125", false},
      {"3,1250", "3,125", false}, {"2,0", "2", false},
      {"02", "2", false},         {" 5", "5", false},
      {"5 ", "5", false},         {"", "5", false},
      {"ошибка", "2,5", false},   {"2,5ошибка", "2,5", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_expected_answer(c.text, c.expected), c.right)
        << "'" << c.text << "' for '" << c.expected << "'";
}

}  // namespace
