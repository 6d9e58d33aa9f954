// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as its main block does it, ending once every page is
// ready (every built-in picture decoded), with the window's first painted
// frame reported on the way. Display-mode requests are answered without
// touching the display. It takes no command-line arguments.
#include "app/main_form.h"
#include "benchmarks/first_frame.h"
#include "platform/display_settings.h"
#include "platform/picture.h"
#include "platform/qt/peer.h"

int main() {
  platform::set_display_backend([](const platform::DEVMODEA&, platform::DWORD) {
    return platform::DISP_CHANGE_SUCCESSFUL;
  });
  if (!Application.Initialize()) return 2;
  Application.CreateForm(mainForm);
  quit_on_first_frame(platform::native_widget(*mainForm), [] {
    return platform::built_in_pictures_pending() == 0;
  });
  return Application.Run();
}
