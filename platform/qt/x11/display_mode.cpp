// SPDX-License-Identifier: GPL-3.0-or-later
// Display-mode changes on X11. A request changes the primary output's mode
// alone, to a mode of that size it lists (mode_choice.h picks the refresh
// rate); every other output, and which one is primary, stay as they are
// (randr_layout.h). The change is kept on the display (kept_change.h)
// while it is in force, and undone when the size before is asked back, or
// by the next start when a run could not ask: only the changed output's
// mode goes back, and only while it still shows the program's mode
// (display_memory.h). On a server without RandR 1.2 there is only the
// screen's size to set, and nothing is kept. Off X11 every request is
// refused without a call.
#include "platform/display_memory.h"
#include "platform/display_settings.h"
#include "platform/qt/system.h"
#include "platform/qt/session_kind.h"
#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/kept_change.h"
#include "platform/qt/x11/randr_layout.h"

namespace {

// The record, its fields and the answers, by Windows' names.
using namespace platform;

// The size an earlier request of this run found in force and left alone.
std::optional<DisplaySize> g_left_alone;

std::optional<unsigned long> mode_of(const DisplayLayout& layout,
                                     unsigned long output) {
  const CrtcSetting* crtc = crtc_showing(layout, output);
  if (!crtc) return std::nullopt;
  return crtc->mode;
}

const ListedMode* find_mode(const std::vector<ListedMode>& modes,
                            unsigned long id) {
  for (const ListedMode& mode : modes)
    if (mode.id == id) return &mode;
  return nullptr;
}

// Puts the kept output back in its mode before. False when the server
// refused, or the mode is gone and no mode of its size is left.
bool undo(Display* display, XErrorTrap& trap, const DisplayLayout& now,
          const KeptChange& kept) {
  const CrtcSetting* crtc = crtc_showing(now, kept.output);
  if (!crtc) return false;
  const auto mode = mode_to_put_back(common_modes(display, *crtc), kept.before);
  if (!mode) return false;
  const auto target = layout_with_crtc_mode(display, now, *crtc, *mode);
  return target && apply_display_layout(display, trap, now, *target);
}

// Deals with a kept change as a request for `wanted` sees it: undone and
// forgotten, or left for later. True when nothing more is to be done;
// `failed` when an undo was refused (the record then stays, for a later
// try).
bool settle_kept(Display* display, XErrorTrap& trap, DisplaySize wanted,
                 bool& failed) {
  failed = false;
  const std::optional<KeptChange> kept = read_kept_change(display);
  if (!kept) return false;
  const std::optional<DisplayLayout> now = read_display_layout(display);
  if (!now) {
    failed = true;
    return true;
  }
  const KeptStep step = kept_step(*kept, mode_of(*now, kept->output),
                                  primary_output(*now) == kept->output, wanted);
  if (step.undo && !undo(display, trap, *now, *kept)) {
    failed = true;
    return true;
  }
  if (step.forget) forget_kept_change(display);
  return step.answered;
}

LONG change_primary_size(Display* display, XErrorTrap& trap,
                         DisplaySize wanted) {
  bool failed = false;
  if (settle_kept(display, trap, wanted, failed))
    return failed ? DISP_CHANGE_FAILED : DISP_CHANGE_SUCCESSFUL;
  const std::optional<DisplayLayout> now = read_display_layout(display);
  if (!now) return DISP_CHANGE_FAILED;
  const std::optional<DisplaySize> primary_now = primary_size(*now);
  if (!change_needed(primary_now, wanted, g_left_alone)) {
    if (primary_now == wanted) g_left_alone = wanted;
    return DISP_CHANGE_SUCCESSFUL;
  }
  if (now->crtcs.empty()) {
    const auto target = screen_only_with_size(display, wanted);
    if (!target) return DISP_CHANGE_BADMODE;
    return apply_display_layout(display, trap, *now, *target)
               ? DISP_CHANGE_SUCCESSFUL
               : DISP_CHANGE_FAILED;
  }
  const CrtcSetting* crtc = primary_crtc(*now);
  const std::optional<unsigned long> output = primary_output(*now);
  if (!crtc || !output) return DISP_CHANGE_FAILED;
  const std::vector<ListedMode> modes = common_modes(display, *crtc);
  const ListedMode* before = find_mode(modes, crtc->mode);
  if (!before) return DISP_CHANGE_FAILED;
  const auto mode = choose_mode(modes, wanted, before->millihertz);
  if (!mode) return DISP_CHANGE_BADMODE;
  const auto target = layout_with_crtc_mode(display, *now, *crtc, *mode);
  if (!target) return DISP_CHANGE_BADMODE;
  // Kept before the change, so that a run killed in the middle leaves it.
  write_kept_change(display, KeptChange{*output, *before, *mode});
  if (!apply_display_layout(display, trap, *now, *target)) {
    forget_kept_change(display);
    return DISP_CHANGE_FAILED;
  }
  return DISP_CHANGE_SUCCESSFUL;
}

}  // namespace

platform::LONG platform::system_change_display(const DEVMODEA& mode, DWORD) {
  const DWORD size_fields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if ((mode.dmFields & size_fields) != size_fields) return DISP_CHANGE_BADMODE;
  // Not on X11 (Wayland, even with Xwayland's DISPLAY set): there is no
  // mode to change, and nothing is asked of any X server.
  if (!x11_in_use()) return DISP_CHANGE_FAILED;
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return DISP_CHANGE_FAILED;
  const LONG result =
      change_primary_size(display, trap, {mode.dmPelsWidth, mode.dmPelsHeight});
  XCloseDisplay(display);
  return result;
}

// At the start: a change an earlier run left in force on the primary is
// taken over (its size before is the one to ask back); one left on another
// output, now that the primary has moved, is undone there and then.
std::optional<platform::DisplaySize> platform::system_kept_display_size() {
  if (!x11_in_use()) return std::nullopt;
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return std::nullopt;
  std::optional<DisplaySize> size;
  if (const auto kept = read_kept_change(display)) {
    bool failed = false;
    if (settle_kept(display, trap, kept->set.size, failed) && !failed)
      size = kept->before.size;
  }
  if (trap.Failed(display)) size.reset();
  XCloseDisplay(display);
  return size;
}
