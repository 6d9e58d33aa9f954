// SPDX-License-Identifier: GPL-3.0-or-later
// Where the primary screen is on the desktop and what of it the panels
// leave free (session.h), read through XRandR and the window manager's
// _NET_WORKAREA on one of the layer's own connections.
#include <X11/Xatom.h>

#include <algorithm>

#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/randr_layout.h"
#include "platform/qt/x11/session.h"

namespace platform {
namespace {

// The work area of the current desktop, if the window manager names one.
bool work_area(Display* display, long& x, long& y, long& w, long& h) {
  const Window root = DefaultRootWindow(display);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  long desktop = 0;
  if (XGetWindowProperty(display, root,
                         XInternAtom(display, "_NET_CURRENT_DESKTOP", False), 0,
                         1, False, XA_CARDINAL, &type, &format, &count, &left,
                         &data) == Success &&
      data && format == 32 && count == 1)
    desktop = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, root,
                         XInternAtom(display, "_NET_WORKAREA", False),
                         4 * desktop, 4, False, XA_CARDINAL, &type, &format,
                         &count, &left, &data) == Success &&
      data && format == 32 && count == 4) {
    // Xlib hands format-32 values over as longs.
    const long* v = reinterpret_cast<long*>(data);
    x = v[0];
    y = v[1];
    w = v[2];
    h = v[3];
    found = w > 0 && h > 0;
  }
  if (data) XFree(data);
  return found;
}

}  // namespace

bool x_primary_screen_area(XScreenArea& area) {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return false;
  bool found = false;
  if (const auto layout = read_display_layout(display)) {
    long x = 0, y = 0, w = 0, h = 0;
    if (const CrtcSetting* crtc = primary_crtc(*layout)) {
      const DisplaySize extent = crtc_extent(*crtc);
      x = crtc->x;
      y = crtc->y;
      w = extent.first;
      h = extent.second;
      found = true;
    } else if (layout->crtcs.empty()) {
      w = layout->screen.first;
      h = layout->screen.second;
      found = true;
    }
    area = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
            static_cast<int>(h), static_cast<int>(x), static_cast<int>(y),
            static_cast<int>(w), static_cast<int>(h)};
    long fx = 0, fy = 0, fw = 0, fh = 0;
    if (found && work_area(display, fx, fy, fw, fh)) {
      const long left = std::max(x, fx), top = std::max(y, fy);
      const long right = std::min(x + w, fx + fw);
      const long bottom = std::min(y + h, fy + fh);
      if (right > left && bottom > top)
        area = {area.x,
                area.y,
                area.width,
                area.height,
                static_cast<int>(left),
                static_cast<int>(top),
                static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
    }
  }
  if (trap.Failed(display)) found = false;
  XCloseDisplay(display);
  return found;
}

}  // namespace platform
