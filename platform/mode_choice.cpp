// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mode_choice.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::uint32_t kSixtyHertz = 60000;

// Hundredths of a hertz, rounded.
std::uint32_t centihertz(std::uint32_t millihertz) {
  // Adding 5 first rounds to the nearest hundredth: 59944 gives 5994, 59945 gives 5995.
  return (millihertz + 5) / 10;
}

std::uint32_t distance(std::uint32_t a, std::uint32_t b) {
  // The values are unsigned, so the smaller is taken from the larger to avoid wrapping.
  return a > b ? a - b : b - a;
}

}  // namespace

std::optional<ListedMode> choose_mode(const std::vector<ListedMode>& listed,
                                      DisplaySize size,
                                      std::uint32_t millihertz) {
  const ListedMode* best = nullptr;
  // Rank: 0 at the rate now, 1 at 60 Hz, then 2 + the distance from 60 Hz.
  std::uint64_t best_rank = 0;
  for (const ListedMode& mode : listed) {
    if (mode.size != size) continue;
    std::uint64_t rank = 0;
    // An unknown current rate (0) matches no mode, so the best rank is then 1. At 75000 now, a
    // 59940 mode ranks 2 + 60 = 62; the 64-bit sum cannot overflow.
    if (millihertz == 0 ||
        centihertz(mode.millihertz) != centihertz(millihertz))
      rank = centihertz(mode.millihertz) == centihertz(kSixtyHertz)
                 ? 1
                 : 2 + std::uint64_t{distance(mode.millihertz, kSixtyHertz)};
    // Strictly less, so the earlier of two equal ranks stays: 59000 and 61000 both rank 1002.
    if (!best || rank < best_rank) {
      best = &mode;
      best_rank = rank;
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

std::optional<ListedMode> mode_to_put_back(
    const std::vector<ListedMode>& listed, const ListedMode& before) {
  const auto same = std::find_if(
      listed.begin(), listed.end(),
      [&](const ListedMode& mode) { return mode.id == before.id; });
  // The id alone is not enough: if it now names a mode of another size, the choice falls back to
  // size and rate.
  if (same != listed.end() && same->size == before.size) return *same;
  return choose_mode(listed, before.size, before.millihertz);
}

}  // namespace platform
