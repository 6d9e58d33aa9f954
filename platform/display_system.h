// SPDX-License-Identifier: GPL-3.0-or-later
// Which display system a start on a Linux desktop uses, decided once and
// kept for the whole run, by the rule the toolkit itself follows there: a
// platform named in QT_QPA_PLATFORM; else X11 in a session that says it is
// X11; else Wayland where a compositor answers and the toolkit's Wayland
// plugin is installed; else X11 where DISPLAY is set; else, on Wayland
// without the plugin, Wayland (to be refused with a word about the
// plugin). On Wayland the program makes no X11 call at all, whether or not
// DISPLAY (Xwayland's) is set. A pure decision: the backend gathers what
// the session offers and acts on the answer.
#pragma once

#include <string>

namespace platform {

enum class DisplaySystem {
  kNone,     // nothing to show the window on
  kX11,      // X11 (an X server, or Xwayland)
  kWayland,  // a Wayland compositor, through the toolkit's plugin
  kOther,    // a platform named in QT_QPA_PLATFORM (offscreen, ...)
};

struct SessionOffers {
  std::string qpa_platform;      // QT_QPA_PLATFORM, empty when unset
  std::string session_type;      // XDG_SESSION_TYPE, empty when unset
  bool display_set = false;      // DISPLAY is set
  bool wayland_answers = false;  // WAYLAND_DISPLAY names a live compositor
  bool wayland_plugin = false;   // the toolkit's Wayland plugin is installed
};

DisplaySystem choose_display_system(const SessionOffers& offers);

}  // namespace platform
