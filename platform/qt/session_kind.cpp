// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/session_kind.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>

#include "platform/qt/wayland_display.h"

namespace platform {
namespace {

DisplaySystem g_in_use = DisplaySystem::kNone;

// An unset variable reads as an empty string, the same as one set to nothing; building a
// std::string from getenv's null would be undefined.
std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

DisplaySystem decide_display_system() {
  const SessionOffers offers{
      .qpa_platform = env("QT_QPA_PLATFORM"),
      .session_type = env("XDG_SESSION_TYPE"),
      .display_set = !env("DISPLAY").empty(),
      .wayland_answers = wayland_display_reachable(),
      .wayland_plugin = wayland_plugin_installed(),
  };
  g_in_use = choose_display_system(offers);
  // A platform already named in the environment is left as it is. Otherwise the choice must be
  // exported before the QGuiApplication is constructed, since Qt reads the variable then; with
  // kNone nothing is set and Qt picks by its own defaults.
  if (offers.qpa_platform.empty()) {
    if (g_in_use == DisplaySystem::kX11)
      qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
    if (g_in_use == DisplaySystem::kWayland)
      qputenv("QT_QPA_PLATFORM", QByteArray("wayland"));
  }
  return g_in_use;
}

DisplaySystem display_system_in_use() { return g_in_use; }

}  // namespace platform
