// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric entry filter as a pure decision: every Windows-1251 byte,
// typed into a field without a comma and into one that has a comma.
#include <gtest/gtest.h>

#include <string>

#include "bench/entry_filter.h"

namespace {

// What the byte should become in a field whose text has no comma yet, and
// in one whose text has a comma. Bytes not listed are always discarded.
struct Passing {
  unsigned char key;
  char without_comma;
  char with_comma;
};

constexpr Passing kPassing[] = {
    {'\b', '\b', '\b'}, {'0', '0', '0'}, {'1', '1', '1'}, {'2', '2', '2'},
    {'3', '3', '3'},    {'4', '4', '4'}, {'5', '5', '5'}, {'6', '6', '6'},
    {'7', '7', '7'},    {'8', '8', '8'}, {'9', '9', '9'}, {',', ',', '\0'},
    {'.', ',', '\0'},
};

TEST(EntryFilter, EveryByteWithAndWithoutACommaInTheText) {
  // Texts the field may hold: empty, digits, a number with a comma, a lone
  // comma, and the program's own word (no comma in it).
  const std::string without[] = {"", "12", "ошибка"};
  const std::string with[] = {"1,6", ",", "3,125"};
  for (int byte = 0; byte < 256; ++byte) {
    const char key = static_cast<char>(byte);
    char expect_without = '\0';
    char expect_with = '\0';
    for (const Passing& p : kPassing) {
      if (p.key == byte) {
        expect_without = p.without_comma;
        expect_with = p.with_comma;
      }
    }
    for (const std::string& text : without)
      EXPECT_EQ(filter_numeric_key(key, text), expect_without)
          << "byte " << byte << " into '" << text << "'";
    for (const std::string& text : with)
      EXPECT_EQ(filter_numeric_key(key, text), expect_with)
          << "byte " << byte << " into '" << text << "'";
  }
}

}  // namespace
