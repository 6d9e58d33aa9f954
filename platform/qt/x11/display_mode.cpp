// SPDX-License-Identifier: GPL-3.0-or-later
// Display-mode changes on X11 through XRandR: the screen takes a size only
// when that size is among the ones it lists. The size in force before the
// first change is kept as a property of the root window until the screen
// is back at that size, so that it outlives a run that ends without asking
// for it (see display_memory.h).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "platform/display_memory.h"
#include "platform/display_settings.h"
#include "platform/qt/x11/connection.h"

namespace {

// The record, its fields and the answers, by Windows' names.
using namespace platform;

// The kept size: CARDINAL[2], width and height. The root window lives as
// long as the server, so one kept size serves every client of the display.
Atom kept_size_atom(Display* display, bool create) {
  return XInternAtom(display, "_PARALLEL_LAB_SIZE_BEFORE",
                     create ? False : True);
}

std::optional<DisplaySize> read_kept_size(Display* display, Window root) {
  const Atom atom = kept_size_atom(display, false);
  if (atom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::optional<DisplaySize> size;
  if (XGetWindowProperty(display, root, atom, 0, 3, False, XA_CARDINAL, &type,
                         &format, &count, &left, &data) == Success &&
      type == XA_CARDINAL && format == 32 && left == 0)
    // Xlib hands format-32 values over as longs.
    size =
        platform::kept_size_from_values(reinterpret_cast<long*>(data), count);
  if (data) XFree(data);
  return size;
}

void write_kept_size(Display* display, Window root, DisplaySize size) {
  const long values[2] = {static_cast<long>(size.first),
                          static_cast<long>(size.second)};
  XChangeProperty(display, root, kept_size_atom(display, true), XA_CARDINAL, 32,
                  PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values), 2);
}

void forget_kept_size(Display* display, Window root) {
  if (const Atom atom = kept_size_atom(display, false); atom != None)
    XDeleteProperty(display, root, atom);
}

LONG change_screen_size(Display* display, platform::XErrorTrap& trap,
                        DisplaySize wanted_size) {
  const Window root = DefaultRootWindow(display);
  XRRScreenConfiguration* config = XRRGetScreenInfo(display, root);
  if (!config) return DISP_CHANGE_FAILED;
  int count = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config, &count);
  Rotation rotation = 0;
  const SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
  int wanted = -1;
  for (int i = 0; i < count; ++i)
    if (DisplaySize(static_cast<DWORD>(sizes[i].width),
                    static_cast<DWORD>(sizes[i].height)) == wanted_size)
      wanted = i;
  if (wanted < 0 || static_cast<int>(current) >= count) {
    XRRFreeScreenConfigInfo(config);
    return DISP_CHANGE_BADMODE;
  }
  const DisplaySize now(static_cast<DWORD>(sizes[current].width),
                        static_cast<DWORD>(sizes[current].height));
  const platform::KeptSizeStep step =
      platform::kept_size_step(read_kept_size(display, root), now, wanted_size);
  if (step.keep) write_kept_size(display, root, *step.keep);
  LONG result = DISP_CHANGE_SUCCESSFUL;
  if (wanted != current) {
    const Status status =
        XRRSetScreenConfig(display, config, root, static_cast<SizeID>(wanted),
                           rotation, CurrentTime);
    result = (status == Success && !trap.Failed(display))
                 ? DISP_CHANGE_SUCCESSFUL
                 : DISP_CHANGE_FAILED;
  }
  XRRFreeScreenConfigInfo(config);
  if (result == DISP_CHANGE_SUCCESSFUL && step.forget)
    forget_kept_size(display, root);
  return result;
}

}  // namespace

platform::LONG platform::system_change_display(const DEVMODEA& mode, DWORD) {
  const DWORD size_fields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if ((mode.dmFields & size_fields) != size_fields) return DISP_CHANGE_BADMODE;
  platform::XErrorTrap trap;
  Display* display = platform::open_x_connection();
  if (!display) return DISP_CHANGE_FAILED;
  int event_base = 0;
  int error_base = 0;
  const LONG result =
      XRRQueryExtension(display, &event_base, &error_base)
          ? change_screen_size(display, trap,
                               {mode.dmPelsWidth, mode.dmPelsHeight})
          : DISP_CHANGE_FAILED;
  XCloseDisplay(display);
  return result;
}

std::optional<platform::DisplaySize> platform::system_kept_display_size() {
  XErrorTrap trap;
  Display* display = open_x_connection();
  if (!display) return std::nullopt;
  std::optional<DisplaySize> size =
      read_kept_size(display, DefaultRootWindow(display));
  if (trap.Failed(display)) size.reset();
  XCloseDisplay(display);
  return size;
}
