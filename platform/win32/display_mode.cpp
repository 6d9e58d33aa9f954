// SPDX-License-Identifier: GPL-3.0-or-later
// Display settings on Windows: the requests the layer's recording front
// passes on go to user32's ChangeDisplaySettingsExA for the primary display
// by its device name, which is what ChangeDisplaySettingsA does with the
// same mode and flags; naming it keeps any other display out of the
// request. The layer's record has the system's layout byte for byte, so it
// is copied into windows.h's DEVMODEA as it stands.
#include <cstring>

#include "platform/display_settings.h"
#include "platform/win32/peer.h"
#include "platform/win32/primary_display.h"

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

platform::LONG platform::system_change_display(const DEVMODEA& mode,
                                               DWORD flags) {
  ::DEVMODEA system{};
  std::memcpy(&system, &mode, sizeof system);
  const std::string primary = primary_display_name();
  return static_cast<LONG>(::ChangeDisplaySettingsExA(
      display_name_for_calls(primary), &system, nullptr, flags, nullptr));
}
