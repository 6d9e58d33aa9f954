// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the program names them: 0x00BBGGRR values, and system colours
// (high byte 0x80) that are resolved to real colours only when drawn.
#pragma once

#include <cstdint>

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;

// System colours carry the index of the system colour in their low byte.
constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;

// The 0x00RRGGBB colour that a TColor draws as; each backend resolves the
// system colours its own way.
std::uint32_t resolve_color(TColor color);

// A colour that is not a system colour, as 0x00RRGGBB.
constexpr std::uint32_t plain_rgb(TColor color) {
  const auto c = static_cast<std::uint32_t>(color);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
