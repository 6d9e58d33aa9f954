// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_keeping.h"

namespace platform {

LONG change_primary_size(DisplayKeeper& keeper, DisplaySize wanted) {
  const std::optional<DisplayLayout> now = keeper.read_layout();
  if (!now) return DISP_CHANGE_FAILED;
  const std::optional<KeptLayout> kept = keeper.read_kept(*now);
  const LayoutStep step = layout_step(kept, *now, wanted);
  if (step.drop) keeper.forget_kept();
  std::optional<DisplayLayout> target =
      step.restore ? kept->before : keeper.with_primary_size(*now, wanted);
  if (!target) return DISP_CHANGE_BADMODE;
  if (step.keep) {
    if (kept) keeper.forget_kept();  // the record names the size it left
    keeper.write_kept(*step.keep);
  }
  bool done = keeper.apply(*now, *target);
  if (!done && step.restore) {
    // The layout before cannot come back whole (a display or a mode has
    // gone since): the primary screen's size at least.
    const auto after = keeper.read_layout();
    target = after ? keeper.with_primary_size(*after, wanted) : std::nullopt;
    done = target && keeper.apply(*after, *target);
  }
  if (done && step.forget) keeper.forget_kept();
  return done ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
}

std::optional<DisplaySize> kept_primary_size(DisplayKeeper& keeper) {
  const std::optional<DisplayLayout> now = keeper.read_layout();
  if (!now) return std::nullopt;
  const std::optional<KeptLayout> kept = keeper.read_kept(*now);
  if (!kept) return std::nullopt;
  if (kept_layout_holds(*kept, primary_size(*now)))
    return primary_size(kept->before);
  keeper.forget_kept();
  return std::nullopt;
}

}  // namespace platform
