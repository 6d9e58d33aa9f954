// SPDX-License-Identifier: GPL-3.0-or-later
// The display's layout (display_layout.h) read from XRandR and put in
// place through it, on one of the layer's own connections. Where the
// server has RandR 1.2 or later, each CRTC is set on its own
// (XRRSetCrtcConfig), so a change to the primary screen leaves every other
// output as it is, and the screen is resized (XRRSetScreenSize) only when
// the CRTCs need another size. Below 1.2 there is only the one screen, set
// as a whole (XRRSetScreenConfig). What to change, and when, is decided
// elsewhere (display_memory.h, mode_choice.h). Private to the layer.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "platform/display_layout.h"
#include "platform/mode_choice.h"
#include "platform/qt/x11/connection.h"

namespace platform {

// The layout now; nothing when the server has no RandR.
std::optional<DisplayLayout> read_display_layout(Display* display);

// The modes every output of this CRTC lists, in the first output's order,
// each with its size as the CRTC shows it (turned on its side by a quarter
// turn) and its refresh rate.
std::vector<ListedMode> common_modes(Display* display, const CrtcSetting& crtc);

// `now` with this CRTC in `mode` (one of common_modes'), its neighbours
// moved with its edges (with_crtc_mode), the screen as large as the new
// layout needs. Nothing when the screen cannot be that
// large.
std::optional<DisplayLayout> layout_with_crtc_mode(Display* display,
                                                   const DisplayLayout& now,
                                                   const CrtcSetting& crtc,
                                                   const ListedMode& mode);

// Below RandR 1.2: `now` with the screen at `wanted`, if it lists that size.
std::optional<DisplayLayout> screen_only_with_size(Display* display,
                                                   DisplaySize wanted);

// Puts `target` in place where the display is `now`, changing only what
// differs, with the server grabbed so no client sees the steps between.
// False when the server refused any of it.
bool apply_display_layout(Display* display, XErrorTrap& trap,
                          const DisplayLayout& now,
                          const DisplayLayout& target);

}  // namespace platform
