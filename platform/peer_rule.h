// SPDX-License-Identifier: GPL-3.0-or-later
// When a control's peer gets its toolkit part (a widget, a window): the one
// rule both backends follow, written in platform/peer_rule.cpp. The layer
// objects hold every setting from the start; a backend only says how to
// make its part from them (TControl::MakeNativePeer) and what to do once a
// parent's children have theirs (below). Nothing here names a toolkit.
#pragma once

class TWinControl;

namespace platform {

// Told by the rule after the children of `parent` have been given their
// toolkit parts, so the backend can bring the window's focus chain up to
// date. Each backend defines it.
void native_peers_made(const TWinControl& parent);

}  // namespace platform
