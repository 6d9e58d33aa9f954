// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's Windows-1251 table against the system's own converter for that
// code page: iconv on Linux, MultiByteToWideChar on Windows (and Wine). Each
// byte stands for the same character, and each character comes back to its
// byte; the one byte without a character (0x98), and characters outside the
// code page, are '?'.
#include "platform/cp1251.h"

#include <gtest/gtest.h>

#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace {

// The system's character for a Windows-1251 byte; none where it has none.
std::optional<char32_t> system_character(unsigned char byte) {
  char in = static_cast<char>(byte);
#ifdef _WIN32
  wchar_t out = 0;
  if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, &out, 1) != 1)
    return std::nullopt;
  if (out == 0x0098) return std::nullopt;  // passed through as a C1 control
  return static_cast<char32_t>(out);
#else
  static const iconv_t to_utf32 = iconv_open("UTF-32LE", "CP1251");
  char32_t out = 0;
  char* in_at = &in;
  char* out_at = reinterpret_cast<char*>(&out);
  std::size_t in_left = 1;
  std::size_t out_left = sizeof out;
  iconv(to_utf32, nullptr, nullptr, nullptr, nullptr);
  if (iconv(to_utf32, &in_at, &in_left, &out_at, &out_left) ==
      static_cast<std::size_t>(-1))
    return std::nullopt;
  return out;
#endif
}

TEST(Cp1251, EveryByteIsTheSystemsCharacterAndComesBack) {
  int assigned = 0;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const std::optional<char32_t> expected =
        system_character(static_cast<unsigned char>(b));
    if (!expected) {
      EXPECT_EQ(platform::from_cp1251(byte), U'?') << "byte " << b;
      continue;
    }
    ++assigned;
    EXPECT_EQ(platform::from_cp1251(byte), *expected) << "byte " << b;
    EXPECT_EQ(platform::to_cp1251(*expected), byte) << "byte " << b;
  }
  EXPECT_EQ(assigned, 255) << "the system knows Windows-1251";
  EXPECT_EQ(platform::to_cp1251(U'中'), '?');
  EXPECT_EQ(platform::to_cp1251(U'€'), '\x88');
}

}  // namespace
