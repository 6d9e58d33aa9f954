// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' decoding as a fresh process pays for it: every built-in
// picture decoded once, all kept, as the program keeps them, so each pixel
// buffer is memory touched for the first time and the decoders' code runs
// for the first time (cold). Then the same decoding again and again, each
// picture dropped as soon as it is decoded, as a benchmark loop does it
// (warm). Prints
//   decode_cold_us <first pass, microseconds>
//   decode_warm_us <median of the later passes, microseconds>
// It takes no command-line arguments.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace {

struct Embedded {
  bool jpeg;
  std::span<const std::uint8_t> bytes;
};

bool decode(const Embedded& p, DecodedImage& image) {
  std::string error;
  return p.jpeg ? decode_jpeg(p.bytes, image, error)
                : decode_gif(p.bytes, image, error);
}

long long since_us(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main() {
  std::vector<Embedded> pictures;
  for (const std::string& name : platform::built_in_picture_names())
    if (name.ends_with(".gif") || name.ends_with(".jpg"))
      pictures.push_back(
          {name.ends_with(".jpg"), platform::built_in_picture_bytes(name)});
  if (pictures.empty()) return 1;

  std::vector<DecodedImage> kept(pictures.size());
  const auto cold = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (!decode(pictures[i], kept[i])) return 1;
  const long long cold_us = since_us(cold);

  std::vector<long long> warm;
  for (int pass = 0; pass < 15; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (const Embedded& p : pictures) {
      DecodedImage image;
      if (!decode(p, image)) return 1;
    }
    warm.push_back(since_us(start));
  }
  std::nth_element(warm.begin(), warm.begin() + 7, warm.end());
  std::printf("decode_cold_us %lld\ndecode_warm_us %lld\n", cold_us, warm[7]);
  return 0;
}
