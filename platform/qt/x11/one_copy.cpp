// SPDX-License-Identifier: GPL-3.0-or-later
#include <X11/Xatom.h>

#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/session.h"

namespace platform {
namespace {

// The owner's connection, kept for the life of the process and never
// closed: the process's end closes it. Used only until the main window's
// id is published.
Display* g_lock = nullptr;
Window g_owner = None;

Atom running_atom(Display* display) {
  return XInternAtom(display, "_PARALLEL_LAB_RUNNING", False);
}

Atom window_atom(Display* display) {
  return XInternAtom(display, "_PARALLEL_LAB_WINDOW", False);
}

Window published_window(Display* display, Window owner) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  Window window = None;
  if (XGetWindowProperty(display, owner, window_atom(display), 0, 1, False,
                         XA_WINDOW, &type, &format, &count, &left,
                         &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1)
    window = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return window;
}

// Maps and raises the window; a window manager also activates it on the
// EWMH request (without one, raising is all there is).
void show_window(Display* display, Window window) {
  XMapRaised(display, window);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type =
      XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // the request comes from an application
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

bool x_show_running_copy() {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return false;
  const Window root = DefaultRootWindow(display);
  const Atom running = running_atom(display);
  // Looking for an owner and becoming it is one step for the server: no
  // other client's request runs in between.
  XGrabServer(display);
  const Window owner = XGetSelectionOwner(display, running);
  Window shown = None;
  if (owner == None) {
    g_owner = XCreateWindow(display, root, -1, -1, 1, 1, 0, CopyFromParent,
                            InputOnly, CopyFromParent, 0, nullptr);
    XSetSelectionOwner(display, running, g_owner, CurrentTime);
  } else {
    shown = published_window(display, owner);
  }
  XUngrabServer(display);
  if (owner == None) {
    trap.Failed(display);  // the selection is ours once the server answers
    g_lock = display;
    return false;
  }
  // A window that has just gone is an error caught here, nothing more.
  if (shown != None) show_window(display, shown);
  XCloseDisplay(display);
  return true;
}

void x_publish_main_window(unsigned long window) {
  if (!g_lock) return;
  XErrorTrap trap;
  const unsigned long value = window;
  XChangeProperty(g_lock, g_owner, window_atom(g_lock), XA_WINDOW, 32,
                  PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&value), 1);
  trap.Failed(g_lock);
}

}  // namespace platform
