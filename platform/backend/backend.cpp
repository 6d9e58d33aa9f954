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

// Characters are half as wide as the font is high, lines as high as the
// characters plus a fifth: enough for rules to lay labels out by.
double null_width(const TFont& font, std::string_view utf8) {
  int characters = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  const int pixels = font.height < 0 ? -font.height : font.height;
  return characters * pixels / 2.0;
}

LineMetrics null_line(const TFont& font) {
  const int pixels = font.height < 0 ? -font.height : font.height;
  return {pixels + pixels / 5, pixels};
}

const Backend kNullBackend{
    .make_peer = null_peer,
    .initialize = [] { return false; },
    .show_running_copy = [] { return false; },
    .close_on_end_requests = [](std::function<void()>) {},
    .run_loop = [] { return 0; },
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
    .line_metrics = null_line,
    .break_width = null_width,
    .drawn_width = null_width,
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
