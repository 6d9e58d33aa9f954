// SPDX-License-Identifier: GPL-3.0-or-later
// The displays of a Windows desktop as the layer's DisplayLayout
// (display_layout.h): each display attached to the desktop is one entry,
// numbered by its place in the system's list of display devices (from 1),
// with its mode's size, its place on the desktop and, as the entry's mode
// number, its colour depth and refresh rate. Reading that layout, the same
// layout with the primary display at another listed size, and putting a
// layout in place. What is kept and when is not decided here
// (display_keeping.h). Private to the layer.
#pragma once

#include <optional>

#include "platform/display_layout.h"
#include "platform/display_settings.h"

namespace platform {

// A mode number for a colour depth and refresh rate (never 0 nor
// kSizeOnly), and the number that asks for a size alone, leaving depth and
// rate to the system as the program's own requests do.
constexpr unsigned long kSizeOnly = 1;
constexpr unsigned long mode_number(DWORD bits_per_pixel, DWORD hertz) {
  return static_cast<unsigned long>(bits_per_pixel) << 16 | (hertz & 0xFFFF);
}
constexpr DWORD mode_bits_per_pixel(unsigned long number) {
  return static_cast<DWORD>(number >> 16);
}
constexpr DWORD mode_hertz(unsigned long number) {
  return static_cast<DWORD>(number & 0xFFFF);
}

// The desktop's displays now; nothing when no display is attached.
std::optional<DisplayLayout> read_desktop_layout();

// Every mode the primary display lists, as a one-display layout each, the
// display at the primary's place: the candidates for the mode it had
// before the program's change.
std::vector<CrtcSetting> primary_listed_modes(const DisplayLayout& now);

// `now` with the primary display at `wanted` (its depth and rate left to
// the system); nothing when the primary lists no mode of that size.
std::optional<DisplayLayout> desktop_with_primary_size(const DisplayLayout& now,
                                                       DisplaySize wanted);

// Gives every display of `target` that differs from `now` its mode and
// place, with `flags` (0: dynamic, not stored in the user's settings).
// False when the system refused any of it.
bool apply_desktop_layout(const DisplayLayout& now, const DisplayLayout& target,
                          DWORD flags);

}  // namespace platform
