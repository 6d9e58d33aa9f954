// SPDX-License-Identifier: GPL-3.0-or-later
// The web backend's table (platform/backend/backend.h): its peers, its
// start (the pupil's work and the layer's announcements handed to the
// page), the browser's loop, the viewport as the screen, a display that
// never changes, and texts measured by the browser in the page's faces.
// The controls' and the window's own work is in peers.cpp and forms.cpp.
#include <emscripten/emscripten.h>

#include <functional>
#include <utility>

#include "platform/backend/backend.h"
#include "platform/web/display.h"
#include "platform/web/peer.h"

namespace platform {
namespace {

std::unique_ptr<Peer> make_peer(TControl& control, PeerKind kind) {
  if (kind == PeerKind::Window) return make_window_peer(control);
  return make_control_peer(control, kind);
}

// The page has its viewport, and the faces were loaded before the program
// started. The pupil's work is handed to the page, and what a click
// changes said to a screen reader, from here on.
bool initialize() {
  install_work_report();
  install_announcer();
  return true;
}

// The browser's loop runs from here on; main never returns, so nothing
// the program holds is destroyed behind its back, and the pupil's input
// comes back through the exported calls (input.cpp). The window is shown in
// the loop's first task, so that making the window and showing it are two
// tasks, neither of which holds the page long.
bool loop_entered = false;
std::function<void()> show_first;
void show_in_loop(void*) {
  if (show_first) std::exchange(show_first, nullptr)();
}
int run_loop(const std::function<void()>& show) {
  loop_entered = true;
  show_first = show;
  emscripten_async_call(show_in_loop, nullptr, 0);
  emscripten_exit_with_live_runtime();
}

const Backend kWebBackend{
    .make_peer = make_peer,
    .initialize = initialize,
    // Every tab is a program of its own.
    .show_running_copy = [] { return false; },
    // Closing the tab ends the program: the window closes as its close box
    // would close it, so OnDestroy runs (input.cpp, lab_page_closing).
    .close_on_end_requests = [](std::function<void()>) {},
    .run_loop = run_loop,
    .screen_size = viewport_size,
    .change_display = page_change_display,
    .kept_display_size = page_kept_display_size,
    // A page tells readers of what shows after each event instead
    // (input.cpp, show_reader_hiding).
    .change_showing = [](const TControl&, const std::function<void()>& change,
                         bool) { change(); },
    // The browser's own measure, for line breaks and drawing alike
    // (fonts.cpp).
};

}  // namespace

bool browser_loop_is_the_programs() { return loop_entered; }

const Backend& linked_backend() { return kWebBackend; }

}  // namespace platform
