// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_system.h"

namespace platform {

DisplaySystem choose_display_system(const SessionOffers& offers) {
  const std::string& named = offers.qpa_platform;
  if (!named.empty()) {
    // Matching at position 0 also accepts longer names such as wayland-egl. A named platform is
    // final: xcb without DISPLAY gives kNone even if a compositor answers.
    if (named.rfind("xcb", 0) == 0)
      return offers.display_set ? DisplaySystem::kX11 : DisplaySystem::kNone;
    if (named.rfind("wayland", 0) == 0)
      return offers.wayland_answers ? DisplaySystem::kWayland
                                    : DisplaySystem::kNone;
    return DisplaySystem::kOther;
  }
  if (offers.session_type == "x11" && offers.display_set)
    return DisplaySystem::kX11;
  if (offers.wayland_answers && offers.wayland_plugin)
    return DisplaySystem::kWayland;
  if (offers.display_set) return DisplaySystem::kX11;
  // Reached only with DISPLAY unset, and a compositor that answers here lacks the plugin.
  if (offers.wayland_answers) return DisplaySystem::kWayland;
  return DisplaySystem::kNone;
}

}  // namespace platform
