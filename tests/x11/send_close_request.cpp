// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a window the request that a window manager sends when the user
// clicks the close box: a WM_PROTOCOLS client message carrying
// WM_DELETE_WINDOW. The test servers run no window manager, so the tests
// send it with this tool. Usage: send_close_request WINDOW-ID (decimal or
// 0x-hex), on the display named by DISPLAY. Exit status 0 when sent.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Whether the window says it takes WM_DELETE_WINDOW in its WM_PROTOCOLS.
bool takes_delete_request(Display* display, Window window, Atom delete_atom) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || protocols[i] == delete_atom;
  XFree(protocols);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: send_close_request WINDOW-ID\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "send_close_request: cannot open the display\n");
    return 1;
  }
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  if (!takes_delete_request(display, window, delete_window)) {
    std::fprintf(stderr,
                 "send_close_request: window 0x%lx does not take "
                 "WM_DELETE_WINDOW\n",
                 window);
    XCloseDisplay(display);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_window);
  event.xclient.data.l[1] = CurrentTime;
  // As a window manager does: to the window itself, with no event mask,
  // which delivers it to the client that created the window.
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return sent ? 0 : 1;
}
