// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for when a control's peer gets its toolkit part (a widget, a
// window), the same for both backends. The form has its own from the
// start. A parent's children get theirs all together, in creation order,
// so they stack and take the focus exactly as if each had been made with
// its control:
//   - when the window is shown: everything it shows, that is every control
//     outside the frames that are 0 wide (a frame 0 wide gets its own, its
//     content waits);
//   - when a frame widens from 0 (its page is shown), its content;
//   - when something needs what only the toolkit knows: the focus, Tab
//     walking the whole window, a screen reader reading the tree, a test
//     sending real input (platform::widget_of, platform::hwnd_of).
// A control added to a parent whose children have theirs gets its own at
// once. Until then the settings live in the layer objects, so reading a
// control is exact at any time. This file does not make anything itself:
// each backend's MakeNativePeer does.
#include "platform/peer_rule.h"

#include "platform/control.h"

void TControl::EnsureNativePeer() const {
  if (native_made_) return;
  if (!parent_) {
    native_made_ = true;  // the form: its window was made with it
    return;
  }
  parent_->BuildChildren();
}

void TWinControl::BuildChildren() const {
  if (children_built_) return;
  EnsureNativePeer();
  children_built_ = true;
  for (const auto& child : children_) {
    if (child->native_made_) continue;
    child->MakeNativePeer();
    child->native_made_ = true;
  }
  platform::native_peers_made(*this);
}

void TWinControl::BuildShownContent() const {
  BuildChildren();
  for (const auto& child : children_)
    if (const auto* win = dynamic_cast<const TWinControl*>(child.get()))
      if (win->Width() > 0) win->BuildShownContent();
}

void TWinControl::BuildAllContent() const {
  BuildChildren();
  for (const auto& child : children_)
    if (const auto* win = dynamic_cast<const TWinControl*>(child.get()))
      win->BuildAllContent();
}

void TWinControl::Adopt(std::unique_ptr<TControl> child) {
  TControl* added = child.get();
  children_.push_back(std::move(child));
  if (!children_built_) return;
  added->MakeNativePeer();
  added->native_made_ = true;
  platform::native_peers_made(*this);
}

// A frame that widens from 0 shows its page: if the frame has its toolkit
// part, so does what it now shows, and its labels set their lines, all
// before it is drawn.
void TControl::PrepareWidth(int new_width) const {
  if (Width() != 0 || new_width <= 0) return;
  const auto* win = dynamic_cast<const TWinControl*>(this);
  if (!win) return;
  if (native_made_) win->BuildShownContent();
  win->SettleContent();
}
