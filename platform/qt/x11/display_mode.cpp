// SPDX-License-Identifier: GPL-3.0-or-later
// Display-mode changes on X11: the primary screen takes a size only when
// its output lists a mode of that size, and the other outputs stay as they
// are (randr_layout.h). The layout before the first change is kept on the
// display (kept_layout.h) until a request for that size puts it back whole
// — every output's mode, place and rotation, and the primary — so that it
// outlives a run that ends without asking for it; a kept layout the display
// no longer matches is dropped (display_memory.h).
#include "platform/display_memory.h"
#include "platform/display_settings.h"
#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/kept_layout.h"
#include "platform/qt/x11/randr_layout.h"

namespace {

// The record, its fields and the answers, by Windows' names.
using namespace platform;

LONG change_primary_size(Display* display, XErrorTrap& trap,
                         DisplaySize wanted) {
  const std::optional<DisplayLayout> now = read_display_layout(display);
  if (!now) return DISP_CHANGE_FAILED;
  const std::optional<KeptLayout> kept = read_kept_layout(display);
  const LayoutStep step = layout_step(kept, *now, wanted);
  if (step.drop) forget_kept_layout(display);
  std::optional<DisplayLayout> target =
      step.restore ? kept->before
                   : layout_with_primary_size(display, *now, wanted);
  if (!target) return DISP_CHANGE_BADMODE;
  if (step.keep) write_kept_layout(display, *step.keep);
  bool done = apply_display_layout(display, trap, *now, *target);
  if (!done && step.restore) {
    // The layout before cannot come back whole (an output or a mode has
    // gone since): the primary screen's size at least.
    const auto after = read_display_layout(display);
    target = after ? layout_with_primary_size(display, *after, wanted)
                   : std::nullopt;
    done = target && apply_display_layout(display, trap, *after, *target);
  }
  if (done && step.forget) forget_kept_layout(display);
  return done ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
}

}  // namespace

platform::LONG platform::system_change_display(const DEVMODEA& mode, DWORD) {
  const DWORD size_fields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if ((mode.dmFields & size_fields) != size_fields) return DISP_CHANGE_BADMODE;
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return DISP_CHANGE_FAILED;
  const LONG result =
      change_primary_size(display, trap, {mode.dmPelsWidth, mode.dmPelsHeight});
  XCloseDisplay(display);
  return result;
}

std::optional<platform::DisplaySize> platform::system_kept_display_size() {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return std::nullopt;
  std::optional<DisplaySize> size;
  if (const auto kept = read_kept_layout(display)) {
    const auto now = read_display_layout(display);
    if (now && kept_layout_holds(*kept, primary_size(*now)))
      size = primary_size(kept->before);
    else
      forget_kept_layout(display);
  }
  if (trap.Failed(display)) size.reset();
  XCloseDisplay(display);
  return size;
}
