// SPDX-License-Identifier: GPL-3.0-or-later
// Display-mode changes on X11: the primary screen takes a size only when
// its output lists a mode of that size, and the other outputs stay as they
// are (randr_layout.h). The layout before the first change is kept on the
// display (kept_layout.h) until a request for that size puts it back whole
// — every output's mode, place and rotation, and the primary — so that it
// outlives a run that ends without asking for it; a kept layout the display
// no longer matches is dropped (display_keeping.h orders the steps).
#include "platform/display_keeping.h"
#include "platform/display_settings.h"
#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/kept_layout.h"
#include "platform/qt/x11/randr_layout.h"

namespace {

// The record, its fields and the answers, by Windows' names.
using namespace platform;

// The display's layout and the record on its root window, through one of
// the layer's connections.
class RandrKeeper final : public DisplayKeeper {
 public:
  RandrKeeper(Display* display, XErrorTrap& trap)
      : display_(display), trap_(trap) {}
  std::optional<DisplayLayout> read_layout() override {
    return read_display_layout(display_);
  }
  std::optional<KeptLayout> read_kept(const DisplayLayout&) override {
    return read_kept_layout(display_);
  }
  void write_kept(const KeptLayout& kept) override {
    write_kept_layout(display_, kept);
  }
  void forget_kept() override { forget_kept_layout(display_); }
  std::optional<DisplayLayout> with_primary_size(const DisplayLayout& now,
                                                 DisplaySize wanted) override {
    return layout_with_primary_size(display_, now, wanted);
  }
  bool apply(const DisplayLayout& now, const DisplayLayout& target) override {
    return apply_display_layout(display_, trap_, now, target);
  }

 private:
  Display* display_;
  XErrorTrap& trap_;
};

}  // namespace

platform::LONG platform::system_change_display(const DEVMODEA& mode, DWORD) {
  const DWORD size_fields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if ((mode.dmFields & size_fields) != size_fields) return DISP_CHANGE_BADMODE;
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return DISP_CHANGE_FAILED;
  RandrKeeper keeper(display, trap);
  const LONG result =
      change_primary_size(keeper, {mode.dmPelsWidth, mode.dmPelsHeight});
  XCloseDisplay(display);
  return result;
}

std::optional<platform::DisplaySize> platform::system_kept_display_size() {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return std::nullopt;
  RandrKeeper keeper(display, trap);
  std::optional<DisplaySize> size = kept_primary_size(keeper);
  if (trap.Failed(display)) size.reset();
  XCloseDisplay(display);
  return size;
}
