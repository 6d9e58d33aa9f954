// SPDX-License-Identifier: GPL-3.0-or-later
// Display settings on Windows: the requests the layer's recording front
// passes on change the primary display by its device name with user32's
// ChangeDisplaySettingsExA, which is what ChangeDisplaySettingsA does with
// the same mode and flags; naming it keeps any other display out of the
// request. The primary's whole mode before the first change (size, colour
// depth, refresh rate, as found) is kept in the session's atom table
// (kept_mode.h) until a request for that size puts it back, so that it
// outlives a run that ends without asking for it; display_keeping.h orders
// the steps. The layer's record has the system's layout byte for byte.
#include <cstring>

#include "platform/display_keeping.h"
#include "platform/display_settings.h"
#include "platform/win32/desktop_layout.h"
#include "platform/win32/kept_mode.h"
#include "platform/win32/peer.h"
#include "platform/win32/system.h"

static_assert(sizeof(platform::DEVMODEA) == sizeof(::DEVMODEA));
static_assert(offsetof(platform::DEVMODEA, dmSize) ==
              offsetof(::DEVMODEA, dmSize));
static_assert(offsetof(platform::DEVMODEA, dmFields) ==
              offsetof(::DEVMODEA, dmFields));
static_assert(offsetof(platform::DEVMODEA, dmPelsWidth) ==
              offsetof(::DEVMODEA, dmPelsWidth));
static_assert(offsetof(platform::DEVMODEA, dmPelsHeight) ==
              offsetof(::DEVMODEA, dmPelsHeight));
static_assert(offsetof(platform::DEVMODEA, dmDisplayFrequency) ==
              offsetof(::DEVMODEA, dmDisplayFrequency));

namespace platform {
namespace {

// The desktop's displays and the record in the atom table.
class DesktopKeeper final : public DisplayKeeper {
 public:
  explicit DesktopKeeper(DWORD flags) : flags_(flags) {}
  std::optional<DisplayLayout> read_layout() override {
    return read_desktop_layout();
  }
  std::optional<KeptLayout> read_kept(const DisplayLayout& now) override {
    now_ = now;
    found_ = find_kept_mode(now);
    return found_;
  }
  void write_kept(const KeptLayout& kept) override {
    keep_mode(now_, kept);
    found_ = kept;
  }
  void forget_kept() override {
    if (found_) forget_kept_mode(*found_);
    found_.reset();
  }
  std::optional<DisplayLayout> with_primary_size(const DisplayLayout& now,
                                                 DisplaySize wanted) override {
    return desktop_with_primary_size(now, wanted);
  }
  bool apply(const DisplayLayout& now, const DisplayLayout& target) override {
    return apply_desktop_layout(now, target, flags_);
  }

 private:
  DWORD flags_;
  DisplayLayout now_;
  std::optional<KeptLayout> found_;
};

}  // namespace
}  // namespace platform

platform::LONG platform::system_change_display(const DEVMODEA& mode,
                                               DWORD flags) {
  const DWORD size_fields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if ((mode.dmFields & size_fields) != size_fields) return DISP_CHANGE_BADMODE;
  DesktopKeeper keeper(flags);
  return change_primary_size(keeper, {mode.dmPelsWidth, mode.dmPelsHeight});
}

std::optional<platform::DisplaySize> platform::system_kept_display_size() {
  DesktopKeeper keeper(0);
  return kept_primary_size(keeper);
}
