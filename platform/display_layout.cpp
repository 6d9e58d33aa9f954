// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_layout.h"

#include <algorithm>

namespace platform {
DisplaySize crtc_extent(const CrtcSetting& crtc) {
  // The bit test ignores any reflection bits set beside the turn. A 1920x1080 mode with kRotate90
  // covers 1080x1920.
  if (crtc.rotation & (kRotate90 | kRotate270))
    return {crtc.mode_size.second, crtc.mode_size.first};
  return crtc.mode_size;
}

// The result points into layout.crtcs, so it is good only while that layout lives and its vector
// is unchanged.
const CrtcSetting* primary_crtc(const DisplayLayout& layout) {
  const CrtcSetting* first_on = nullptr;
  for (const CrtcSetting& crtc : layout.crtcs) {
    if (crtc.mode == 0) continue;
    // Remembered rather than returned, because the CRTC with the named primary may come later in
    // the list. If that output is off or unknown, this one stands in.
    if (!first_on) first_on = &crtc;
    if (layout.primary != 0 &&
        std::find(crtc.outputs.begin(), crtc.outputs.end(), layout.primary) !=
            crtc.outputs.end())
      return &crtc;
  }
  return first_on;
}

std::optional<unsigned long> primary_output(const DisplayLayout& layout) {
  const CrtcSetting* crtc = primary_crtc(layout);
  if (!crtc || crtc->outputs.empty()) return std::nullopt;
  // primary_crtc() may have fallen back to a CRTC without the named output, so the name has to be
  // looked up again.
  const auto named =
      std::find(crtc->outputs.begin(), crtc->outputs.end(), layout.primary);
  return named != crtc->outputs.end() ? *named : crtc->outputs.front();
}

const CrtcSetting* crtc_showing(const DisplayLayout& layout,
                                unsigned long output) {
  for (const CrtcSetting& crtc : layout.crtcs)
    if (crtc.mode != 0 && std::find(crtc.outputs.begin(), crtc.outputs.end(),
                                    output) != crtc.outputs.end())
      return &crtc;
  return nullptr;
}

std::optional<DisplaySize> primary_size(const DisplayLayout& layout) {
  if (layout.crtcs.empty()) return layout.screen;
  if (const CrtcSetting* crtc = primary_crtc(layout)) return crtc_extent(*crtc);
  return std::nullopt;
}

DisplayLayout with_crtc_mode(const DisplayLayout& layout, unsigned long crtc,
                             unsigned long mode, DisplaySize mode_size) {
  DisplayLayout changed = layout;
  const auto it = std::find_if(
      changed.crtcs.begin(), changed.crtcs.end(),
      [crtc](const CrtcSetting& c) { return c.crtc == crtc && c.mode != 0; });
  // An unknown or switched-off CRTC leaves the copy as it was.
  if (it == changed.crtcs.end()) return changed;
  // Measured before the mode is overwritten, as the old edges depend on it.
  const DisplaySize before = crtc_extent(*it);
  it->mode = mode;
  it->mode_size = mode_size;
  const DisplaySize after = crtc_extent(*it);
  // Sizes are 16-bit: they fit a long on every system.
  const auto wide = [](std::uint32_t v) { return static_cast<long>(v); };
  const long right = it->x + wide(before.first);
  const long bottom = it->y + wide(before.second);
  // Signed, since a shrinking mode gives a negative shift. Going from 1920 to 1280 wide at x 0
  // makes right 1920 and dx -640: a neighbour at 1920 moves to 1280, one at 1000 stays.
  const long dx = wide(after.first) - wide(before.first);
  const long dy = wide(after.second) - wide(before.second);
  for (CrtcSetting& other : changed.crtcs) {
    if (&other == &*it || other.mode == 0) continue;
    if (other.x >= right) other.x += dx;
    if (other.y >= bottom) other.y += dy;
  }
  return changed;
}

DisplaySize screen_needed(const DisplayLayout& layout) {
  if (layout.crtcs.empty()) return layout.screen;
  DisplaySize needed{0, 0};
  for (const CrtcSetting& crtc : layout.crtcs) {
    if (crtc.mode == 0) continue;
    const DisplaySize extent = crtc_extent(crtc);
    // Added in 64 bits because long may have only 32. A CRTC ending left of or above the origin
    // counts as 0: from -100 with length 80 ends at -20.
    const auto reach = [](long from, std::uint32_t length) {
      const std::int64_t end = std::int64_t{from} + std::int64_t{length};
      return static_cast<std::uint32_t>(std::max<std::int64_t>(0, end));
    };
    needed.first = std::max(needed.first, reach(crtc.x, extent.first));
    needed.second = std::max(needed.second, reach(crtc.y, extent.second));
  }
  return needed;
}

}  // namespace platform
