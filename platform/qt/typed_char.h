// SPDX-License-Identifier: GPL-3.0-or-later
// What a key press types, as the window's key-press handlers see it: the
// character in Windows-1251, Backspace 8, Ctrl+Backspace 127, Enter 13,
// Esc 27, Ctrl+letter 1..26. Keys that type nothing (Delete, arrows, Home/End,
// Tab, F-keys, modifiers alone, Alt combinations) give no character. Decided
// from the key code and modifiers first, since the event's text differs between
// X servers and synthetic test events.
#pragma once

#include <optional>

class QKeyEvent;

namespace platform {

std::optional<char> typed_char(const QKeyEvent& event);

}  // namespace platform
