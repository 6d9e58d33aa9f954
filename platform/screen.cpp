// SPDX-License-Identifier: GPL-3.0-or-later
// The screen object: the primary screen's size, from the system, or the
// size a test stands in with.
#include <optional>

#include "platform/forms.h"
#include "platform/backend/backend.h"

TScreen Screen;

namespace {
std::optional<std::pair<int, int>> g_screen_override;
}

void platform::set_screen_size_override(
    std::optional<std::pair<int, int>> size) {
  g_screen_override = size;
}

int TScreen::Width() const {
  return (g_screen_override ? *g_screen_override
                            : platform::backend().screen_size())
      .first;
}

int TScreen::Height() const {
  return (g_screen_override ? *g_screen_override
                            : platform::backend().screen_size())
      .second;
}
