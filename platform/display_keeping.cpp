// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_keeping.h"

namespace platform {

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
  if (size_now == wanted) {
    step.change = false;
    return step;
  }
  // Only the first change keeps the layout before; later ones only note
  // the size they leave, so that the kept layout still holds.
  step.keep = KeptLayout{kept ? kept->before : now, wanted};
  return step;
}

LONG change_primary_size(DisplayKeeper& keeper, DisplaySize wanted) {
  const std::optional<DisplayLayout> now = keeper.read_layout();
  if (!now) return DISP_CHANGE_FAILED;
  const std::optional<KeptLayout> kept = keeper.read_kept(*now);
  const LayoutStep step = layout_step(kept, *now, wanted);
  if (step.drop) keeper.forget_kept();
  if (!step.change) return DISP_CHANGE_SUCCESSFUL;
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
