// SPDX-License-Identifier: GPL-3.0-or-later
// How presses of the left button count as clicks, decided once for every
// backend, as the window's control library counts them: on a push button
// or a speed button every click counts, however quickly it follows the
// last (the second press of a double click presses the button again); on
// a picture the second press of a double click is the picture's double
// click, not a press, so the release after it clicks nothing and a double
// click is one click. Pure: each backend asks here when a press arrives.
#pragma once

namespace platform {

enum class Clickable { PushButton, SpeedButton, Picture };

// Whether this press starts a click (its release over the control then
// clicks); `second_of_double` when the system reports it as the second
// press of a double click.
constexpr bool press_starts_click(Clickable kind, bool second_of_double) {
  return kind != Clickable::Picture || !second_of_double;
}

}  // namespace platform
