// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/x11/connection.h"

#include "platform/qt/x11/session.h"

namespace platform {
namespace {

bool g_failed = false;
bool g_broken = false;  // stays for the trap's life: a dead connection

int note_x_error(Display*, XErrorEvent*) {
  g_failed = true;
  return 0;
}

// Returning, instead of exiting as Xlib's default does, leaves the
// connection dead: its calls fail and the job goes on to its end.
int note_broken_connection(Display*) {
  g_broken = true;
  return 0;
}

// Xlib calls this after the IO-error handler instead of exit().
void keep_running(Display*, void*) {}

}  // namespace

Display* open_x_connection() {
  Display* display = XOpenDisplay(nullptr);
  if (display) XSetIOErrorExitHandler(display, keep_running, nullptr);
  return display;
}

bool x_display_reachable() {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

int x_screen_depth() {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return 0;
  const int depth = DefaultDepth(display, DefaultScreen(display));
  XCloseDisplay(display);
  return depth;
}

XErrorTrap::XErrorTrap()
    : previous_(XSetErrorHandler(note_x_error)),
      previous_io_(XSetIOErrorHandler(note_broken_connection)) {
  g_failed = false;
  g_broken = false;
}

XErrorTrap::~XErrorTrap() {
  XSetIOErrorHandler(previous_io_);
  XSetErrorHandler(previous_);
}

bool XErrorTrap::Failed(Display* display) {
  XSync(display, False);
  const bool failed = g_failed || g_broken;
  g_failed = false;
  return failed;
}

}  // namespace platform
