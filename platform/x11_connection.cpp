#include "platform/x11_connection.h"

#include "platform/x11_session.h"

namespace platform {
namespace {

bool g_x_error = false;

int note_x_error(Display*, XErrorEvent*) {
  g_x_error = true;
  return 0;
}

// Xlib calls this after the process's IO-error handler (the toolkit's,
// which reports the broken connection) instead of exit(): the connection
// is dead, its calls fail, and the caller goes on.
void keep_running(Display*, void*) {}

}  // namespace

Display* open_x_connection() {
  Display* display = XOpenDisplay(nullptr);
  if (display) XSetIOErrorExitHandler(display, keep_running, nullptr);
  return display;
}

bool x_display_reachable() {
  Display* display = open_x_connection();
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

XErrorTrap::XErrorTrap(Display* display)
    : display_(display), previous_(XSetErrorHandler(note_x_error)) {
  g_x_error = false;
}

XErrorTrap::~XErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool XErrorTrap::Failed() {
  XSync(display_, False);
  return g_x_error;
}

}  // namespace platform
