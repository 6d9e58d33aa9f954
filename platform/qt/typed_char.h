// SPDX-License-Identifier: GPL-3.0-or-later
// What a key press types, as the window's key-press handlers see it, in
// Windows-1251: the shared rule (platform/typed_key.h) on the toolkit's
// key event. Keys that type nothing give no character.
#pragma once

#include <optional>

class QKeyEvent;

namespace platform {

std::optional<char> typed_char(const QKeyEvent& event);

}  // namespace platform
