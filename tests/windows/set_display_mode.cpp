// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the primary display's mode the way a teacher does by hand, or a
// game or a projector's tool would: ChangeDisplaySettingsA with flags 0,
// so the change is in force but not stored in the user's settings.
// Prints the system's answer; exit status 0 only when it was carried out.
// Usage: set_display_mode.exe WIDTH HEIGHT [HERTZ]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: set_display_mode WIDTH HEIGHT [HERTZ]\n", stderr);
    return 2;
  }
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = static_cast<DWORD>(std::atoi(argv[1]));
  mode.dmPelsHeight = static_cast<DWORD>(std::atoi(argv[2]));
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if (argc > 3) {
    mode.dmDisplayFrequency = static_cast<DWORD>(std::atoi(argv[3]));
    mode.dmFields |= DM_DISPLAYFREQUENCY;
  }
  const LONG answer = ChangeDisplaySettingsA(&mode, 0);
  std::printf("%ld\n", answer);
  return answer == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}
