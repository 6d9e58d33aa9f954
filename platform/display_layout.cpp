// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_layout.h"

#include <algorithm>

namespace platform {
namespace {

// Bounds of what a row read back may hold: X keeps sizes and places in 16
// bits and ids in 29; a display has a few dozen CRTCs and outputs at most.
constexpr long kMaxSize = 0xFFFF;
constexpr long kMaxId = 0x1FFFFFFF;
constexpr long kMaxCount = 64;

bool one_turn(unsigned rotation) {
  const unsigned turn = rotation & 0xF;
  return (rotation & ~0x3Fu) == 0 && turn != 0 && (turn & (turn - 1)) == 0;
}

bool in(long v, long low, long high) { return v >= low && v <= high; }

}  // namespace

DisplaySize crtc_extent(const CrtcSetting& crtc) {
  if (crtc.rotation & (kRotate90 | kRotate270))
    return {crtc.mode_size.second, crtc.mode_size.first};
  return crtc.mode_size;
}

const CrtcSetting* primary_crtc(const DisplayLayout& layout) {
  const CrtcSetting* first_on = nullptr;
  for (const CrtcSetting& crtc : layout.crtcs) {
    if (crtc.mode == 0) continue;
    if (!first_on) first_on = &crtc;
    if (layout.primary != 0 &&
        std::find(crtc.outputs.begin(), crtc.outputs.end(), layout.primary) !=
            crtc.outputs.end())
      return &crtc;
  }
  return first_on;
}

std::optional<DisplaySize> primary_size(const DisplayLayout& layout) {
  if (layout.crtcs.empty()) return layout.screen;
  if (const CrtcSetting* crtc = primary_crtc(layout)) return crtc_extent(*crtc);
  return std::nullopt;
}

DisplaySize screen_needed(const DisplayLayout& layout) {
  if (layout.crtcs.empty()) return layout.screen;
  DisplaySize needed{0, 0};
  for (const CrtcSetting& crtc : layout.crtcs) {
    if (crtc.mode == 0) continue;
    const DisplaySize extent = crtc_extent(crtc);
    const auto reach = [](long from, std::uint32_t length) {
      const std::int64_t end = std::int64_t{from} + std::int64_t{length};
      return static_cast<std::uint32_t>(std::max<std::int64_t>(0, end));
    };
    needed.first = std::max(needed.first, reach(crtc.x, extent.first));
    needed.second = std::max(needed.second, reach(crtc.y, extent.second));
  }
  return needed;
}

DisplayLayout with_neighbours_at_primary_edges(const DisplayLayout& before,
                                               const DisplayLayout& after) {
  DisplayLayout moved = after;
  const CrtcSetting* was = primary_crtc(before);
  const CrtcSetting* is = primary_crtc(after);
  if (!was || !is || was->crtc != is->crtc) return moved;
  const DisplaySize old_extent = crtc_extent(*was);
  const DisplaySize new_extent = crtc_extent(*is);
  const long old_right = was->x + static_cast<long>(old_extent.first);
  const long old_bottom = was->y + static_cast<long>(old_extent.second);
  for (CrtcSetting& crtc : moved.crtcs) {
    if (crtc.crtc == is->crtc || crtc.mode == 0) continue;
    const auto then = std::find_if(
        before.crtcs.begin(), before.crtcs.end(),
        [&](const CrtcSetting& c) { return c.crtc == crtc.crtc && c.mode; });
    if (then == before.crtcs.end()) continue;
    if (then->x == old_right)
      crtc.x = is->x + static_cast<long>(new_extent.first);
    if (then->y == old_bottom)
      crtc.y = is->y + static_cast<long>(new_extent.second);
  }
  moved.screen = screen_needed(moved);
  return moved;
}

// screen width, height, millimetres wide, high, primary, CRTC count; then
// per CRTC: id, mode, mode width, height, x, y, rotation, output count,
// outputs.
void append_layout_values(const DisplayLayout& layout,
                          std::vector<long>& values) {
  values.insert(values.end(), {static_cast<long>(layout.screen.first),
                               static_cast<long>(layout.screen.second),
                               static_cast<long>(layout.screen_mm.first),
                               static_cast<long>(layout.screen_mm.second),
                               static_cast<long>(layout.primary),
                               static_cast<long>(layout.crtcs.size())});
  for (const CrtcSetting& crtc : layout.crtcs) {
    values.insert(values.end(),
                  {static_cast<long>(crtc.crtc), static_cast<long>(crtc.mode),
                   static_cast<long>(crtc.mode_size.first),
                   static_cast<long>(crtc.mode_size.second), crtc.x, crtc.y,
                   static_cast<long>(crtc.rotation),
                   static_cast<long>(crtc.outputs.size())});
    for (const unsigned long output : crtc.outputs)
      values.push_back(static_cast<long>(output));
  }
}

std::optional<DisplayLayout> layout_from_values(const long* values,
                                                std::size_t count,
                                                std::size_t& used) {
  std::size_t at = 0;
  const auto next = [&](long low, long high) -> std::optional<long> {
    if (!values || at >= count || !in(values[at], low, high))
      return std::nullopt;
    return values[at++];
  };
  const auto size = [](long w, long h) {
    return DisplaySize{static_cast<std::uint32_t>(w),
                       static_cast<std::uint32_t>(h)};
  };
  DisplayLayout layout;
  const auto w = next(1, kMaxSize), h = next(1, kMaxSize);
  const auto mm_w = next(0, kMaxSize), mm_h = next(0, kMaxSize);
  const auto primary = next(0, kMaxId), crtcs = next(0, kMaxCount);
  if (!w || !h || !mm_w || !mm_h || !primary || !crtcs) return std::nullopt;
  layout.screen = size(*w, *h);
  layout.screen_mm = size(*mm_w, *mm_h);
  layout.primary = static_cast<unsigned long>(*primary);
  for (long i = 0; i < *crtcs; ++i) {
    CrtcSetting crtc;
    const auto id = next(1, kMaxId), mode = next(0, kMaxId);
    const auto mode_w = next(0, kMaxSize), mode_h = next(0, kMaxSize);
    const auto x = next(-kMaxSize, kMaxSize), y = next(-kMaxSize, kMaxSize);
    const auto rotation = next(1, 0x3F), outputs = next(0, kMaxCount);
    if (!id || !mode || !mode_w || !mode_h || !x || !y || !rotation ||
        !outputs || !one_turn(static_cast<unsigned>(*rotation)))
      return std::nullopt;
    // A CRTC that is on has a mode with a size and shows some output.
    if (*mode != 0 && (*mode_w == 0 || *mode_h == 0 || *outputs == 0))
      return std::nullopt;
    crtc.crtc = static_cast<unsigned long>(*id);
    crtc.mode = static_cast<unsigned long>(*mode);
    crtc.mode_size = size(*mode_w, *mode_h);
    crtc.x = *x;
    crtc.y = *y;
    crtc.rotation = static_cast<unsigned>(*rotation);
    for (long o = 0; o < *outputs; ++o) {
      const auto output = next(1, kMaxId);
      if (!output) return std::nullopt;
      crtc.outputs.push_back(static_cast<unsigned long>(*output));
    }
    layout.crtcs.push_back(std::move(crtc));
  }
  used = at;
  return layout;
}

}  // namespace platform
