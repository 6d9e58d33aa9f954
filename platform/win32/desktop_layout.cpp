// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/desktop_layout.h"

#include <algorithm>
#include <string>

#include "platform/win32/peer.h"

namespace platform {
namespace {

// The display device at that place in the system's list; false when the
// list has none there.
bool device_at(unsigned long number, ::DISPLAY_DEVICEA& device) {
  device = ::DISPLAY_DEVICEA{};
  device.cb = sizeof device;
  // Numbers count from 1 but the system's index from 0, so display 1 is index 0; a number of 0 is
  // refused before the subtraction could wrap.
  return number > 0 && EnumDisplayDevicesA(nullptr, number - 1, &device, 0);
}

CrtcSetting setting_of(unsigned long number, const ::DEVMODEA& mode) {
  CrtcSetting crtc;
  crtc.crtc = number;
  // At 32 bits and 60 Hz this is 32 << 16 | 60 = 2097212.
  crtc.mode = mode_number(mode.dmBitsPerPel, mode.dmDisplayFrequency);
  crtc.mode_size = {mode.dmPelsWidth, mode.dmPelsHeight};
  crtc.x = mode.dmPosition.x;
  crtc.y = mode.dmPosition.y;
  crtc.outputs = {number};
  return crtc;
}

// A template so that one body serves a const layout and one to be changed: the pointer is const
// just when the layout is. It points into layout.crtcs, so it must not outlive a change to that
// vector; null when no entry has the number.
template <typename Layout>
auto crtc_numbered(Layout& layout, unsigned long number)
    -> decltype(&layout.crtcs.front()) {
  for (auto& crtc : layout.crtcs)
    if (crtc.crtc == number) return &crtc;
  return nullptr;
}

}  // namespace

std::optional<DisplayLayout> read_desktop_layout() {
  DisplayLayout layout;
  ::DISPLAY_DEVICEA device{};
  // A device passed over still uses up its number, so the layout's numbers can have gaps: with the
  // second of three detached they are 1 and 3.
  for (unsigned long number = 1; device_at(number, device); ++number) {
    if (!(device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP)) continue;
    ::DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(device.DeviceName, ENUM_CURRENT_SETTINGS,
                              &mode) ||
        mode.dmPelsWidth == 0 || mode.dmPelsHeight == 0)
      continue;
    layout.crtcs.push_back(setting_of(number, mode));
    if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE)
      layout.primary = number;
  }
  if (layout.crtcs.empty()) return std::nullopt;
  layout.screen = screen_needed(layout);
  return layout;
}

std::vector<CrtcSetting> primary_listed_modes(const DisplayLayout& now) {
  std::vector<CrtcSetting> modes;
  const CrtcSetting* primary = primary_crtc(now);
  ::DISPLAY_DEVICEA device{};
  if (!primary || !device_at(primary->crtc, device)) return modes;
  ::DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  for (DWORD i = 0; EnumDisplaySettingsA(device.DeviceName, i, &mode); ++i) {
    CrtcSetting listed = setting_of(primary->crtc, mode);
    listed.x = primary->x;
    listed.y = primary->y;
    // Listed modes that differ only in something setting_of does not carry over come out as equal
    // entries, and the first stands for them.
    if (std::find(modes.begin(), modes.end(), listed) == modes.end())
      modes.push_back(listed);
    // Cleared so that nothing of the last mode carries into the next; that wipes dmSize too, so it
    // is set again.
    mode = ::DEVMODEA{};
    mode.dmSize = sizeof mode;
  }
  return modes;
}

std::optional<DisplayLayout> desktop_with_primary_size(const DisplayLayout& now,
                                                       DisplaySize wanted) {
  DisplayLayout target = now;
  const CrtcSetting* primary = primary_crtc(now);
  if (!primary) return std::nullopt;
  const auto modes = primary_listed_modes(now);
  if (std::none_of(modes.begin(), modes.end(),
                   [&](const CrtcSetting& m) { return m.mode_size == wanted; }))
    return std::nullopt;
  // The primary found above belongs to now, which must stay as it is, so its entry is looked up
  // again in the copy, where it has the same number.
  CrtcSetting* changed = crtc_numbered(target, primary->crtc);
  changed->mode = kSizeOnly;
  changed->mode_size = wanted;
  target.screen = screen_needed(target);
  return target;
}

// Moves one display to a place on the desktop, its mode as it is.
static bool move_display(const CrtcSetting& crtc, DWORD flags) {
  ::DISPLAY_DEVICEA device{};
  if (!device_at(crtc.crtc, device)) return false;
  ::DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPosition = {crtc.x, crtc.y};
  // With this flag alone, the size, depth and rate left at zero in the record are not taken as a
  // request.
  mode.dmFields = DM_POSITION;
  return ChangeDisplaySettingsExA(device.DeviceName, &mode, nullptr, flags,
                                  nullptr) == DISP_CHANGE_SUCCESSFUL;
}

// Works in two passes: displays that differ get their modes first, then, if the primary took a
// change, the desktop is read again and the others are moved to suit. A refusal does not stop the
// work: the rest are still tried and the result is false.
bool apply_desktop_layout(const DisplayLayout& now, const DisplayLayout& target,
                          DWORD flags) {
  bool done = true;
  bool primary_changed = false;
  for (const CrtcSetting& crtc : target.crtcs) {
    const CrtcSetting* before = crtc_numbered(now, crtc.crtc);
    if (before && *before == crtc) continue;
    ::DISPLAY_DEVICEA device{};
    if (!device_at(crtc.crtc, device)) {
      done = false;
      continue;
    }
    ::DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = crtc.mode_size.first;
    mode.dmPelsHeight = crtc.mode_size.second;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    // kSizeOnly is 1, which would unpack to a depth of 0 and a rate of 1, so it is caught before
    // unpacking.
    if (crtc.mode != kSizeOnly) {
      mode.dmBitsPerPel = mode_bits_per_pixel(crtc.mode);
      mode.dmDisplayFrequency = mode_hertz(crtc.mode);
      mode.dmFields |= DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    }
    if (crtc.crtc != target.primary &&
        (!before || before->x != crtc.x || before->y != crtc.y)) {
      mode.dmPosition = {crtc.x, crtc.y};
      mode.dmFields |= DM_POSITION;
    }
    if (ChangeDisplaySettingsExA(device.DeviceName, &mode, nullptr, flags,
                                 nullptr) != DISP_CHANGE_SUCCESSFUL)
      done = false;
    else if (crtc.crtc == target.primary)
      primary_changed = true;
  }
  if (!primary_changed) return done;
  // The displays beside the primary follow its new edges, whether or not
  // the system moved them itself (one switched on while the program ran
  // may not have been moved).
  const std::optional<DisplayLayout> after = read_desktop_layout();
  const CrtcSetting* primary = after ? primary_crtc(*after) : nullptr;
  if (!primary) return done;
  // Worked out from the mode the primary is found to have, not the one asked for, since a
  // size-only request leaves depth and rate to the system.
  const DisplayLayout placed =
      with_crtc_mode(now, primary->crtc, primary->mode, primary->mode_size);
  for (const CrtcSetting& crtc : placed.crtcs) {
    const CrtcSetting* is = crtc_numbered(*after, crtc.crtc);
    if (is && (is->x != crtc.x || is->y != crtc.y) &&
        !move_display(crtc, flags))
      done = false;
  }
  return done;
}

}  // namespace platform
