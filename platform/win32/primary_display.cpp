// SPDX-License-Identifier: GPL-3.0-or-later
// The primary display's device name, from the system's list of display
// devices (EnumDisplayDevicesA, which XP has): the first that carries
// DISPLAY_DEVICE_PRIMARY_DEVICE.
#include "platform/win32/primary_display.h"

#include <windows.h>

std::string platform::primary_display_name() {
  DISPLAY_DEVICEA device{};
  device.cb = sizeof device;
  for (DWORD i = 0; EnumDisplayDevicesA(nullptr, i, &device, 0); ++i) {
    if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE)
      return std::string(device.DeviceName);
    device = DISPLAY_DEVICEA{};
    device.cb = sizeof device;
  }
  return {};
}
