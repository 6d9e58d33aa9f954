// SPDX-License-Identifier: GPL-3.0-or-later
// How a display's outputs are arranged: the screen's size, which output is
// the primary one, and for each CRTC (one picture sent to one or more
// outputs) its mode, place, rotation and outputs. The modes' sizes travel
// with them, so that the primary screen's size and the screen a layout
// needs can be worked out here, with no window system. What the ids stand
// for is the backend's business (XRandR's XIDs on X11); here they are only
// numbers to carry. What is kept of the program's change is
// display_memory.h's.
#pragma once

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

// The output the primary screen is: the one named primary when it is on,
// else the first output of primary_crtc(); nothing when no CRTC is on or
// the display names no outputs.
std::optional<unsigned long> primary_output(const DisplayLayout& layout);

// The CRTC that shows this output, if it is on.
const CrtcSetting* crtc_showing(const DisplayLayout& layout,
                                unsigned long output);

// The primary screen's size: its CRTC's extent, or the screen's on a
// display that names no outputs; nothing when no CRTC is on.
std::optional<DisplaySize> primary_size(const DisplayLayout& layout);

// `layout` with this CRTC in a mode of `mode_size`. What lies wholly right
// of its old right edge moves with that edge, and what lies wholly below
// its old bottom edge with that one, so that an output beside or below it
// stays beside or below it: no overlap, no new gap. Everything else stays
// where it is. The screen's size is left for screen_needed().
DisplayLayout with_crtc_mode(const DisplayLayout& layout, unsigned long crtc,
                             unsigned long mode, DisplaySize mode_size);

// The smallest screen, from its top-left corner, that holds every CRTC
// that is on.
DisplaySize screen_needed(const DisplayLayout& layout);

}  // namespace platform
