// Display-mode changes on X11 through XRandR: the screen takes a size only
// when that size is among the ones it lists. Errors never reach Xlib's
// default handler, which would end the process.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "platform/display_settings.h"

namespace {

bool g_x_error = false;

int note_x_error(Display*, XErrorEvent*) {
  g_x_error = true;
  return 0;
}

}  // namespace

LONG platform::system_change_display(const DEVMODEA& mode, DWORD) {
  const DWORD size_fields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if ((mode.dmFields & size_fields) != size_fields) return DISP_CHANGE_BADMODE;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return DISP_CHANGE_FAILED;
  int event_base = 0;
  int error_base = 0;
  LONG result = DISP_CHANGE_FAILED;
  if (XRRQueryExtension(display, &event_base, &error_base)) {
    const Window root = DefaultRootWindow(display);
    g_x_error = false;
    auto* previous = XSetErrorHandler(note_x_error);
    if (XRRScreenConfiguration* config = XRRGetScreenInfo(display, root)) {
      int count = 0;
      XRRScreenSize* sizes = XRRConfigSizes(config, &count);
      Rotation rotation = 0;
      const SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
      int wanted = -1;
      for (int i = 0; i < count; ++i)
        if (static_cast<DWORD>(sizes[i].width) == mode.dmPelsWidth &&
            static_cast<DWORD>(sizes[i].height) == mode.dmPelsHeight)
          wanted = i;
      if (wanted < 0) {
        result = DISP_CHANGE_BADMODE;
      } else if (wanted == current) {
        result = DISP_CHANGE_SUCCESSFUL;
      } else {
        const Status status =
            XRRSetScreenConfig(display, config, root, static_cast<SizeID>(wanted),
                               rotation, CurrentTime);
        XSync(display, False);
        result = (status == Success && !g_x_error) ? DISP_CHANGE_SUCCESSFUL
                                                   : DISP_CHANGE_FAILED;
      }
      XRRFreeScreenConfigInfo(config);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
  }
  XCloseDisplay(display);
  return result;
}

// Whether an X display can be opened (the toolkit would abort otherwise).
bool x_display_reachable() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}
