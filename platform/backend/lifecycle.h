// SPDX-License-Identifier: GPL-3.0-or-later
// What backends, and the tests and tools that drive a real window, may do
// with a control beyond the program's own calls: reach its peer and the
// bounds it holds, make its toolkit part now (see platform/peer_rule.cpp),
// build a window's content, and run the window's create, show and destroy
// steps as the application object runs them. The program itself never
// needs any of it, so none of it is in the controls' public headers.
#pragma once

#include "platform/control.h"
#include "platform/forms.h"

namespace platform {

struct Lifecycle {
  static Peer& peer(const TControl& control) { return *control.peer_; }
  static const Bounds& held_bounds(const TControl& control) {
    return control.bounds_;
  }
  // Whether the control's toolkit part exists; make it now if not, its
  // parents' first.
  static bool made(const TControl& control) { return control.native_made_; }
  static void make(const TControl& control) { control.EnsureNativePeer(); }
  // The toolkit parts of a windowed control's children; of everything
  // inside it that the pupil could see (frames 0 wide and their content
  // left for later); of everything inside it.
  static void build_children(const TWinControl& parent) {
    parent.BuildChildren();
  }
  static void build_shown(const TWinControl& parent) {
    parent.BuildShownContent();
  }
  static void build_all(const TWinControl& parent) { parent.BuildAllContent(); }
  // Of everything inside it, a few parts at a time, in creation order (see
  // TWinControl::BuildNextContent); true while more is left.
  static bool build_next(const TWinControl& parent) {
    return parent.BuildNextContent();
  }
  // The window's create step (its OnCreate), its showing (placed, what it
  // shows made, shown) and its destroy step (its OnDestroy, once).
  static void create(TForm& form) { form.DoCreate(); }
  static void show(TForm& form) { form.ShowCentered(); }
  static void destroy(TForm& form) { form.DoDestroy(); }
};

}  // namespace platform
