// SPDX-License-Identifier: GPL-3.0-or-later
// What a display-size request must look like in bytes: the whole 156-byte
// DEVMODEA zero but its size, the field mask and the two dimensions, with
// flags 0 (a dynamic change, not stored). Shared by the window's tests and
// the pure test of the request.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/display_settings.h"

inline std::uint32_t dword_at(const std::array<std::uint8_t, 156>& bytes,
                              int at) {
  std::uint32_t v;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

// A size request: all 156 bytes zero but the size, the field mask and the
// two dimensions; flags 0 (dynamic, not stored).
inline void ExpectSizeRequest(const platform::DisplayRequest& r,
                              std::uint32_t width, std::uint32_t height) {
  const auto bytes = r.bytes();
  EXPECT_EQ(r.flags, 0u);
  for (int i = 0; i < 156; ++i) {
    if (i == 36) {
      EXPECT_EQ(bytes[36] | bytes[37] << 8, 156);
      ++i;
    } else if (i == 40 || i == 108 || i == 112) {
      const std::uint32_t expected = i == 40    ? 0x00180000u
                                     : i == 108 ? width
                                                : height;
      EXPECT_EQ(dword_at(bytes, i), expected) << "offset " << i;
      i += 3;
    } else {
      EXPECT_EQ(bytes[i], 0) << "offset " << i << " must stay zero";
    }
  }
}
