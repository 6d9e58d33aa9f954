// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_memory.h"

namespace platform {

DisplaySize size_to_record(std::optional<DisplaySize> kept, DisplaySize now) {
  return kept.value_or(now);
}

KeptSizeStep kept_size_step(std::optional<DisplaySize> kept, DisplaySize now,
                            DisplaySize wanted) {
  KeptSizeStep step;
  // Only the first change away from a size keeps it: later ones must not
  // overwrite the true size with the program's own.
  if (!kept && wanted != now) step.keep = now;
  step.forget = kept && *kept == wanted;
  return step;
}

std::optional<DisplaySize> kept_size_from_values(const long* values,
                                                 std::size_t count) {
  if (!values || count != 2) return std::nullopt;
  const auto fits = [](long v) { return v > 0 && v <= 0xFFFF; };
  if (!fits(values[0]) || !fits(values[1])) return std::nullopt;
  return DisplaySize{static_cast<DWORD>(values[0]),
                     static_cast<DWORD>(values[1])};
}

}  // namespace platform
