// SPDX-License-Identifier: GPL-3.0-or-later
// Prints each built-in picture as the program decodes it: name, size,
// whether it has a transparent colour, and a 64-bit FNV-1a digest of its
// pixels. The Linux and the Windows builds of this program must print the
// same lines (tests/windows/picture_pixels_test.sh compares them).
#include <cinttypes>
#include <cstdio>
#include <span>

#include "platform/picture.h"
#include "tests/expected_pictures.h"

namespace {

std::uint64_t fnv1a(std::span<const std::uint32_t> pixels) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const std::uint32_t px : pixels) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (px >> shift) & 0xFFu;
      hash *= 0x100000001b3u;
    }
  }
  return hash;
}

}  // namespace

int main() {
  int missing = 0;
  for (const ExpectedPicture& expected : kExpectedPictures) {
    const TPicture picture = TPicture::BuiltIn(expected.file);
    if (picture.Empty()) {
      std::printf("%s missing\n", expected.file);
      ++missing;
      continue;
    }
    std::printf("%s %dx%d %s %016" PRIx64 "\n", expected.file, picture.Width(),
                picture.Height(),
                picture.HasTransparency() ? "transparent" : "opaque",
                fnv1a(picture.Image()->argb));
  }
  return missing == 0 ? 0 : 1;
}
