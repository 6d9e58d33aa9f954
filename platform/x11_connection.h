// The layer's own connections to the X server, apart from the toolkit's:
// each opened for one job (a display-mode change, reading what is kept on
// the display, the one-copy lock) and closed after it. None of them ever
// ends the process: a server that goes away only makes the job fail, and
// X errors are caught by the job that caused them. Private to the layer.
#pragma once

#include <X11/Xlib.h>

namespace platform {

// Opens a connection to the display the program was started on; nullptr
// when there is none. A broken connection fails its calls instead of
// running Xlib's exit.
Display* open_x_connection();

// Catches the X errors of the requests made while it lives, instead of
// Xlib's default handler, which would end the process. Xlib's handler is
// one for the whole process: only one trap at a time, on the GUI thread.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Waits for the server's answers so far; true if any was an error.
  bool Failed();

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

}  // namespace platform
