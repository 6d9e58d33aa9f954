// SPDX-License-Identifier: GPL-3.0-or-later
// The window's WM_CLASS (session.h), set on one of the layer's own
// connections: the toolkit would give the class as the program's name with
// a capital first letter, which no desktop entry's id matches.
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>

#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/session.h"

namespace platform {

void x_set_window_class(unsigned long window, const char* app_class) {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return;
  std::string instance = "parallel_lab";
  std::string name = app_class;
  XClassHint hint{instance.data(), name.data()};
  XSetClassHint(display, window, &hint);
  trap.Failed(display);
  XCloseDisplay(display);
}

}  // namespace platform
