// SPDX-License-Identifier: GPL-3.0-or-later
// How a display's outputs are arranged: the screen's size, which output is
// the primary one, and for each CRTC (one picture sent to one or more
// outputs) its mode, place, rotation and outputs. The modes' sizes travel
// with them, so that the primary screen's size and the screen a layout
// needs can be worked out here, with no window system. What the ids stand
// for is the backend's business (XRandR's XIDs on X11); here they are only
// numbers to carry. Also the layout as a row of numbers, the form in which
// it is kept on the display (display_memory.h says when).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// Width and height in pixels (or in millimetres, where said).
using DisplaySize = std::pair<std::uint32_t, std::uint32_t>;

// RandR's rotation bits: one of the four turns, optionally reflected.
constexpr unsigned kRotate0 = 1;
constexpr unsigned kRotate90 = 2;
constexpr unsigned kRotate180 = 4;
constexpr unsigned kRotate270 = 8;

struct CrtcSetting {
  unsigned long crtc = 0;
  unsigned long mode = 0;  // 0: the CRTC is off
  DisplaySize mode_size{0, 0};
  long x = 0;
  long y = 0;
  unsigned rotation = kRotate0;
  std::vector<unsigned long> outputs;
  bool operator==(const CrtcSetting&) const = default;
};

struct DisplayLayout {
  DisplaySize screen{0, 0};
  DisplaySize screen_mm{0, 0};
  unsigned long primary = 0;  // 0: no output is named primary
  // Empty on a display that names no outputs (RandR before 1.2): the
  // screen is then the primary screen.
  std::vector<CrtcSetting> crtcs;
  bool operator==(const DisplayLayout&) const = default;
};

// The part of the screen a CRTC covers: its mode's size, turned on its
// side by a quarter turn.
DisplaySize crtc_extent(const CrtcSetting& crtc);

// The CRTC that shows the primary output; with none named, the first one
// that is on. nullptr when no CRTC is on.
const CrtcSetting* primary_crtc(const DisplayLayout& layout);

// The primary screen's size: its CRTC's extent, or the screen's on a
// display that names no outputs; nothing when no CRTC is on.
std::optional<DisplaySize> primary_size(const DisplayLayout& layout);

// The smallest screen, from its top-left corner, that holds every CRTC
// that is on.
DisplaySize screen_needed(const DisplayLayout& layout);

// `after` (the same CRTCs, the primary's mode changed since `before`)
// with each other CRTC that touched the primary's right or bottom edge in
// `before` moved to that edge's new place, as Windows moves its displays
// when the primary's mode changes: a projector beside the primary neither
// overlaps it nor is left with a gap. CRTCs elsewhere keep their places.
DisplayLayout with_neighbours_at_primary_edges(const DisplayLayout& before,
                                               const DisplayLayout& after);

// The layout as numbers and back. A row read back that is not a layout
// this program could have written (wrong counts, sizes out of 16 bits,
// rotations RandR has no name for) gives nothing; `used` then tells how
// many numbers the layout took.
void append_layout_values(const DisplayLayout& layout,
                          std::vector<long>& values);
std::optional<DisplayLayout> layout_from_values(const long* values,
                                                std::size_t count,
                                                std::size_t& used);

}  // namespace platform
