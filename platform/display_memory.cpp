// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_memory.h"

namespace platform {
namespace {

// The first number of a kept record; a record of another shape (an older
// program's two values) is not read as this one.
constexpr long kRecordVersion = 2;

}  // namespace

DisplaySize size_to_record(std::optional<DisplaySize> kept, DisplaySize now) {
  return kept.value_or(now);
}

bool kept_layout_holds(const KeptLayout& kept,
                       std::optional<DisplaySize> primary_now) {
  return primary_now == kept.set;
}

LayoutStep layout_step(const std::optional<KeptLayout>& kept,
                       const DisplayLayout& now, DisplaySize wanted) {
  LayoutStep step;
  const std::optional<DisplaySize> size_now = primary_size(now);
  if (kept && !kept_layout_holds(*kept, size_now)) {
    // Someone else has changed the display since: their layout stands, the
    // request is carried out, and this change is not one to undo later.
    step.drop = true;
    return step;
  }
  if (kept && primary_size(kept->before) == wanted) {
    step.restore = true;
    step.forget = true;
    return step;
  }
  if (size_now == wanted) return step;
  // Only the first change keeps the layout before; later ones only note
  // the size they leave, so that the kept layout still holds.
  step.keep = KeptLayout{kept ? kept->before : now, wanted};
  return step;
}

std::vector<long> kept_layout_values(const KeptLayout& kept) {
  std::vector<long> values{kRecordVersion, static_cast<long>(kept.set.first),
                           static_cast<long>(kept.set.second)};
  append_layout_values(kept.before, values);
  return values;
}

std::optional<KeptLayout> kept_layout_from_values(const long* values,
                                                  std::size_t count) {
  if (!values || count < 3 || values[0] != kRecordVersion) return std::nullopt;
  const auto set = kept_size_from_values(values + 1, 2);
  std::size_t used = 0;
  auto before = layout_from_values(values + 3, count - 3, used);
  if (!set || !before || used != count - 3 || !primary_size(*before))
    return std::nullopt;
  return KeptLayout{std::move(*before), *set};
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
