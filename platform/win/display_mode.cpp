// Display settings on Windows. The program's requests go straight to
// user32's ChangeDisplaySettingsA with windows.h's own DEVMODEA; the layer
// only reads back the mode in force, which the window is centred on. After
// a request the system carried out, that mode is the size asked for.
#include "platform/display_settings.h"

std::optional<std::pair<DWORD, DWORD>> platform::last_applied_display_size() {
  DEVMODEA mode;
  ZeroMemory(&mode, sizeof mode);
  mode.dmSize = sizeof mode;
  if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode))
    return std::nullopt;
  return std::pair{mode.dmPelsWidth, mode.dmPelsHeight};
}
