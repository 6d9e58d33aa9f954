// SPDX-License-Identifier: GPL-3.0-or-later
// Which display system a start on a Linux desktop takes, from what the
// session offers: the table of sessions a school's machines meet.
#include "platform/display_system.h"

#include <gtest/gtest.h>

namespace {

using platform::DisplaySystem;
using platform::SessionOffers;

TEST(DisplaySystem, OneSystemForTheWholeRunAsTheToolkitChooses) {
  struct Case {
    const char* what;
    SessionOffers offers;
    DisplaySystem chosen;
  };
  const Case cases[] = {
      {"an X11 desktop", {.display_set = true}, DisplaySystem::kX11},
      {"a GNOME or KDE Wayland session: Xwayland's DISPLAY is not taken",
       {.session_type = "wayland",
        .display_set = true,
        .wayland_answers = true,
        .wayland_plugin = true},
       DisplaySystem::kWayland},
      {"a bare compositor, no DISPLAY",
       {.wayland_answers = true, .wayland_plugin = true},
       DisplaySystem::kWayland},
      {"Wayland without the plugin, Xwayland there: X11",
       {.display_set = true, .wayland_answers = true},
       DisplaySystem::kX11},
      {"Wayland without the plugin and no DISPLAY: to be refused",
       {.wayland_answers = true},
       DisplaySystem::kWayland},
      {"an X11 session that also has a compositor's socket",
       {.session_type = "x11",
        .display_set = true,
        .wayland_answers = true,
        .wayland_plugin = true},
       DisplaySystem::kX11},
      {"WAYLAND_DISPLAY naming no live compositor",
       {.display_set = true, .wayland_plugin = true},
       DisplaySystem::kX11},
      {"nothing at all", {}, DisplaySystem::kNone},
      {"QT_QPA_PLATFORM=xcb on Wayland",
       {.qpa_platform = "xcb",
        .display_set = true,
        .wayland_answers = true,
        .wayland_plugin = true},
       DisplaySystem::kX11},
      {"QT_QPA_PLATFORM=wayland with no compositor",
       {.qpa_platform = "wayland", .display_set = true},
       DisplaySystem::kNone},
      {"QT_QPA_PLATFORM=offscreen",
       {.qpa_platform = "offscreen", .display_set = true},
       DisplaySystem::kOther},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::choose_display_system(c.offers), c.chosen) << c.what;
}

}  // namespace
