// SPDX-License-Identifier: GPL-3.0-or-later
// Display settings on Windows: the requests the layer's recording front
// passes on go to user32's own ChangeDisplaySettingsA, with windows.h's
// DEVMODEA as the program filled it.
#include "platform/display_settings.h"

#undef ChangeDisplaySettingsA  // from here on, user32's own

LONG platform::system_change_display(const DEVMODEA& mode, DWORD flags) {
  DEVMODEA copy = mode;  // user32 takes the record by non-const pointer
  return ::ChangeDisplaySettingsA(&copy, flags);
}
