// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_memory.h"

namespace platform {
namespace {

// The first number of a kept record; a record of another shape (an older
// program's) is not read as this one.
constexpr long kRecordVersion = 3;
constexpr std::size_t kRecordLength = 10;
// X keeps ids in 29 bits; a refresh rate above 1000 Hz is no monitor's.
constexpr long kMaxId = 0x1FFFFFFF;
constexpr long kMaxMillihertz = 1000000;

bool in(long v, long low, long high) { return v >= low && v <= high; }

void append_mode(const ListedMode& mode, std::vector<long>& values) {
  values.insert(values.end(),
                {static_cast<long>(mode.id), static_cast<long>(mode.size.first),
                 static_cast<long>(mode.size.second),
                 static_cast<long>(mode.millihertz)});
}

std::optional<ListedMode> mode_from(const long* v) {
  const auto size = kept_size_from_values(v + 1, 2);
  if (!in(v[0], 1, kMaxId) || !size || !in(v[3], 0, kMaxMillihertz))
    return std::nullopt;
  return ListedMode{static_cast<unsigned long>(v[0]), *size,
                    static_cast<std::uint32_t>(v[3])};
}

}  // namespace

DisplaySize size_to_record(std::optional<DisplaySize> kept, DisplaySize now) {
  return kept.value_or(now);
}

KeptStep kept_step(const KeptChange& kept,
                   std::optional<unsigned long> mode_now, bool still_primary,
                   DisplaySize wanted) {
  const bool stands = mode_now == kept.set.id;
  // Asking for the size before: the program's change is undone where it
  // still stands, and is over either way.
  if (wanted == kept.before.size)
    return {.undo = stands, .forget = true, .answered = true};
  // The change still in force on the primary, and asked for again (the
  // start after a kill): it stays kept for the close to undo.
  if (stands && still_primary && wanted == kept.set.size)
    return {.answered = true};
  // Anything else (another size, or the primary moved to another output
  // since): the old change is undone first, and the request is new.
  return {.undo = stands, .forget = true, .answered = false};
}

bool change_needed(std::optional<DisplaySize> primary_now, DisplaySize wanted,
                   std::optional<DisplaySize> left_alone) {
  return primary_now && *primary_now != wanted && left_alone != wanted;
}

std::vector<long> kept_change_values(const KeptChange& kept) {
  std::vector<long> values{kRecordVersion, static_cast<long>(kept.output)};
  append_mode(kept.before, values);
  append_mode(kept.set, values);
  return values;
}

std::optional<KeptChange> kept_change_from_values(const long* values,
                                                  std::size_t count) {
  if (!values || count != kRecordLength || values[0] != kRecordVersion ||
      !in(values[1], 1, kMaxId))
    return std::nullopt;
  const auto before = mode_from(values + 2);
  const auto set = mode_from(values + 6);
  // The program only keeps a change that changed the size.
  if (!before || !set || before->size == set->size) return std::nullopt;
  return KeptChange{static_cast<unsigned long>(values[1]), *before, *set};
}

std::optional<DisplaySize> kept_size_from_values(const long* values,
                                                 std::size_t count) {
  if (!values || count != 2) return std::nullopt;
  const auto fits = [](long v) { return v > 0 && v <= 0xFFFF; };
  if (!fits(values[0]) || !fits(values[1])) return std::nullopt;
  return DisplaySize{static_cast<std::uint32_t>(values[0]),
                     static_cast<std::uint32_t>(values[1])};
}

}  // namespace platform
