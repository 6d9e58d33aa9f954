// SPDX-License-Identifier: GPL-3.0-or-later
// The table a backend installs at start-up: how it makes peers, starts and
// runs its toolkit, and what the system says of the screen and the
// display. Texts are measured by the layer, from the built-in faces' own
// tables (face_metrics.h). The layer calls only this table, so
// it links with no backend at all; with none installed it runs on the
// null backend below (no display, peers that make nothing), which is what
// the toolkit-free suites see. Only the layer and the backends include
// this header.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/backend/peer.h"
#include "platform/display_settings.h"

class TControl;

namespace platform {

struct Backend {
  // A peer for a control of this kind; the control is being constructed,
  // so the peer keeps it and reads nothing yet.
  std::unique_ptr<Peer> (*make_peer)(TControl& control, PeerKind kind);

  // Starts the toolkit: false, after one line on stderr saying what to
  // do, when there is no display to show a window on.
  bool (*initialize)();
  // Shows the main window of another copy running on this display: true
  // when there is one.
  bool (*show_running_copy)();
  // Has requests to end from outside the window run `close`.
  void (*close_on_end_requests)(std::function<void()> close);
  // Shows the main window (`show`) and runs the toolkit's loop until that
  // window has closed; the exit status. A loop may show the window in its
  // own first turn rather than before it (the page does, so that the
  // program's start is not one long task).
  int (*run_loop)(const std::function<void()>& show);

  // The primary screen's size now.
  std::pair<int, int> (*screen_size)();
  // The system's display-mode change, and the size kept on the display
  // for a later run, if any and if it still holds (on X11 the primary
  // screen's size in the layout kept on the root window, dropped there and
  // then once the display has been changed by someone else; see
  // display_memory.h).
  LONG (*change_display)(const DEVMODEA& mode, DWORD flags);
  std::optional<std::pair<DWORD, DWORD>> (*kept_display_size)();

  // Runs a change to what a control shows, telling a listening screen
  // reader what it made start or stop showing; `visibility` when the
  // change shows or hides the control itself.
  void (*change_showing)(const TControl& control,
                         const std::function<void()>& change, bool visibility);
};

// The table of the backend a program links: each backend defines it, and
// platform/backend/install.cpp, compiled into every such program,
// installs it before main. The layer itself never calls it.
const Backend& linked_backend();

// Installs the backend's table; the program's backend does it before main.
void install_backend(const Backend& backend);
// The table in use: the installed one, or the null backend.
const Backend& backend();
// The null backend: no display (a 0 × 0 screen, every display change
// refused as a mode the display does not list), peers that make nothing.
const Backend& null_backend();

}  // namespace platform
