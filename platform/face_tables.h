// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in faces' own metrics in font units, as their files give them:
// the tables' layout here, their contents in face_tables.cpp, written by
// tools/face_tables/face_tables.py from resources/fonts/. Only numbers: the
// measuring itself is face_metrics.h's. No outlines, no hinting, nothing
// of a toolkit.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// A character's advance.
struct FaceAdvance {
  char32_t code;
  std::int16_t advance;
};

// The change to `left`'s advance when `right` follows it.
struct FacePair {
  char32_t left;
  char32_t right;
  std::int16_t value;
};

struct FaceTable {
  const char* family;
  const char* style;
  int units_per_em;
  int ascent;                             // hhea, above the baseline
  int descent;                            // hhea, below the baseline, positive
  int average_advance;                    // OS/2 xAvgCharWidth
  std::span<const FaceAdvance> advances;  // sorted by code
  std::span<const FacePair> kerning;      // sorted by left, then right
};

extern const FaceTable kLiberationSansRegular;
extern const FaceTable kLiberationSerifItalic;

}  // namespace platform
