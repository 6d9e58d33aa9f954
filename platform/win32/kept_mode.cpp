// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/kept_mode.h"

#include "platform/win32/desktop_layout.h"
#include "platform/win32/peer.h"

namespace platform {
namespace {

// GlobalAddAtom counts references: each is deleted, up to a bound.
void delete_every_reference(const std::string& name) {
  for (int i = 0; i < 64; ++i) {
    const ATOM atom = GlobalFindAtomA(name.c_str());
    if (!atom) return;
    GlobalDeleteAtom(atom);
  }
}

KeptLayout record_of(const DisplayLayout& now, DisplaySize set,
                     const CrtcSetting& before) {
  DisplayLayout layout;
  layout.primary = now.primary ? now.primary : before.crtc;
  layout.crtcs = {before};
  layout.screen = screen_needed(layout);
  return KeptLayout{layout, set};
}

}  // namespace

std::string kept_mode_name(DisplaySize set, const CrtcSetting& before) {
  return "ParallelLab.ModeBefore " + std::to_string(set.first) + "x" +
         std::to_string(set.second) + " over " +
         std::to_string(before.mode_size.first) + "x" +
         std::to_string(before.mode_size.second) + "x" +
         std::to_string(mode_bits_per_pixel(before.mode)) + "@" +
         std::to_string(mode_hertz(before.mode));
}

std::optional<KeptLayout> find_kept_mode(const DisplayLayout& now) {
  const std::optional<DisplaySize> set = primary_size(now);
  if (!set) return std::nullopt;
  for (const CrtcSetting& listed : primary_listed_modes(now))
    if (GlobalFindAtomA(kept_mode_name(*set, listed).c_str()))
      return record_of(now, *set, listed);
  return std::nullopt;
}

void keep_mode(const DisplayLayout& now, const KeptLayout& kept) {
  for (const CrtcSetting& listed : primary_listed_modes(now))
    delete_every_reference(kept_mode_name(kept.set, listed));
  if (const CrtcSetting* before = primary_crtc(kept.before))
    GlobalAddAtomA(kept_mode_name(kept.set, *before).c_str());
}

void forget_kept_mode(const KeptLayout& kept) {
  if (const CrtcSetting* before = primary_crtc(kept.before))
    delete_every_reference(kept_mode_name(kept.set, *before));
}

}  // namespace platform
