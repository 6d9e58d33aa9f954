// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's own connections to the X server, apart from the toolkit's:
// each opened for one job (a display-mode change, reading what is kept on
// the display, the one-copy lock). None of them ever ends the process: a
// server that goes away only makes the job fail, and X errors are caught
// by the job that caused them. Private to the layer.
#pragma once

#include <X11/Xlib.h>

namespace platform {

// Opens a connection to the display the program was started on; nullptr
// when there is none. Use it, and close it, only while an XErrorTrap lives.
Display* open_x_connection();

// While it lives, the X errors and a broken connection on the layer's own
// connections are noted instead of reaching the process's handlers (Xlib's
// defaults, or the toolkit's, which end the process). Xlib's handlers are
// one for the whole process: one trap at a time, on the GUI thread, with no
// call on the toolkit's connection meanwhile.
class XErrorTrap {
 public:
  XErrorTrap();
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Waits for the server's answers so far; true if any since the last call
  // was an error, or the connection broke. Each call starts afresh, so a
  // step that failed does not make the next one look failed too.
  bool Failed(Display* display);

 private:
  int (*previous_)(Display*, XErrorEvent*);
  int (*previous_io_)(Display*);
};

}  // namespace platform
