// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up seen from outside, as a pupil sees it: runs a program on the
// current X server and watches, through the Damage extension, the
// top-level window with the given caption. Each burst of drawing is grabbed
// once the burst's events are read; when the window has stayed unchanged
// for SETTLE_MS, its last grab is the settled window, and the program's
// time is that of the first grab equal to it, from the exec. The program is
// then ended (SIGTERM). Prints "mapped_us N" and "drawn_us N". Only a
// window that is a child of the root is seen: no reparenting window
// manager. With DRAW_WATCH_TRACE set it lists every grab on stderr. It
// asserts nothing.
//
//   draw_watch CAPTION SETTLE_MS COMMAND [ARGUMENT...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

long long now_us() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string caption_of(Display* display, Window window) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
  for (const Atom property : {net_name, static_cast<Atom>(XA_WM_NAME)}) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
      std::string text(reinterpret_cast<char*>(data), count);
      XFree(data);
      if (type == utf8 || type == XA_STRING) return text;
    }
  }
  return {};
}

// The window's pixels as one number (FNV-1a), or 0 when it cannot be read.
std::uint64_t grab(Display* display, Window window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable)
    return 0;
  XImage* image =
      XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width),
                static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!image) return 0;
  std::uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < image->height; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                      static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
    for (int x = 0; x < image->width * image->bits_per_pixel / 8; ++x)
      h = (h ^ row[x]) * 1099511628211ull;
  }
  XDestroyImage(image);
  return h;
}

int errors_ignored(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: draw_watch CAPTION SETTLE_MS COMMAND [ARG...]\n");
    return 2;
  }
  const std::string caption = argv[1];
  const int settle_ms = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "draw_watch: no X display\n");
    return 2;
  }
  XSetErrorHandler(errors_ignored);  // windows come and go under us
  int damage_event, damage_error;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "draw_watch: the X server has no Damage extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const long long start = now_us();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }

  Window watched = 0;
  long long mapped = -1, last_change = -1;
  struct Grab {
    long long at;
    std::uint64_t pixels;
  };
  std::vector<Grab> grabs;
  const int fd = ConnectionNumber(display);
  for (;;) {
    bool damaged = false;
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == MapNotify && !watched &&
          caption_of(display, e.xmap.window) == caption) {
        watched = e.xmap.window;
        mapped = now_us();
        XDamageCreate(display, watched, XDamageReportNonEmpty);
        damaged = true;
      } else if (e.type == damage_event + XDamageNotify) {
        XDamageSubtract(display,
                        reinterpret_cast<XDamageNotifyEvent*>(&e)->damage, None,
                        None);
        damaged = true;
      }
    }
    if (damaged && watched) {
      const long long at = now_us();
      grabs.push_back({at, grab(display, watched)});
      last_change = at;
      continue;
    }
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "draw_watch: the program ended before it settled\n");
      return 1;
    }
    if (watched && now_us() - last_change > settle_ms * 1000ll) break;
    if (now_us() - start > 30'000'000) {
      std::fprintf(stderr, "draw_watch: no settled window in 30 s\n");
      kill(child, SIGTERM);
      return 1;
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 5);
  }
  const std::uint64_t settled = grab(display, watched);
  long long drawn = -1;
  for (const Grab& g : grabs)
    if (g.pixels == settled) {
      drawn = g.at;
      break;
    }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (drawn < 0) {
    std::fprintf(stderr, "draw_watch: no grab matched the settled window\n");
    return 1;
  }
  if (std::getenv("DRAW_WATCH_TRACE"))  // every grab, for finding the late one
    for (const Grab& g : grabs)
      std::fprintf(stderr, "grab at %lld us%s\n", g.at - start,
                   g.pixels == settled ? " (as settled)" : "");
  std::printf("mapped_us %lld\ndrawn_us %lld\n", mapped - start, drawn - start);
  return 0;
}
