// SPDX-License-Identifier: GPL-3.0-or-later
// The backend table in use, and the null backend the layer runs on until
// one is installed (or for good, in the toolkit-free suites).
#include "platform/backend/backend.h"

namespace platform {
namespace {

std::unique_ptr<Peer> null_peer(TControl&, PeerKind kind) {
  if (kind == PeerKind::Window) return std::make_unique<WindowPeer>();
  return std::make_unique<Peer>();
}

const Backend kNullBackend{
    .make_peer = null_peer,
    .initialize = [] { return false; },
    .show_running_copy = [] { return false; },
    .close_on_end_requests = [](std::function<void()>) {},
    .run_loop =
        [](const std::function<void()>& show) {
          show();
          return 0;
        },
    .screen_size =
        [] {
          return std::pair<int, int>{0, 0};
        },
    .change_display = [](const DEVMODEA&, DWORD) -> LONG {
      return DISP_CHANGE_BADMODE;
    },
    .kept_display_size = []() -> std::optional<std::pair<DWORD, DWORD>> {
      return std::nullopt;
    },
    .change_showing = [](const TControl&, const std::function<void()>& change,
                         bool) { change(); },
};

const Backend*& installed() {
  static const Backend* table = nullptr;
  return table;
}

}  // namespace

void install_backend(const Backend& backend) { installed() = &backend; }

const Backend& backend() {
  const Backend* table = installed();
  return table ? *table : kNullBackend;
}

const Backend& null_backend() { return kNullBackend; }

}  // namespace platform
