// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for when a control's peer gets its toolkit part (a widget, a
// window), the same for both backends. The form has its own from the
// start; every other control gets its own
//   - when the window is shown: everything it shows, that is every control
//     outside the frames that are 0 wide (such a frame and its content
//     wait);
//   - when a frame widens from 0 (its page is shown): the frame and what it
//     shows;
//   - when something needs what only the toolkit knows: the focus, Tab
//     walking the whole window, a screen reader reading the tree, a test
//     sending real input (platform::widget_of, platform::hwnd_of); then the
//     control's parents first.
// A control added to a parent whose children have theirs gets its own at
// once. Each backend places a part made late where it would have been had
// every part been made in creation order, so drawing, focus and the
// accessible tree are as if all had been made at the start; until then the
// settings live in the layer objects, so reading a control is exact at any
// time. This file makes nothing itself: each control's peer does (Make).
#include <algorithm>
#include <limits>

#include "platform/backend/lifecycle.h"
#include "platform/backend/peer.h"
#include "platform/control.h"

namespace {

// A page frame 0 wide shows nothing, so it waits with its content.
bool waits(const TControl& control) {
  return control.IsWindowed() && control.Width() == 0;
}

}  // namespace

void TControl::EnsureNativePeer() const {
  if (native_made_) return;
  if (!parent_) {
    native_made_ = true;  // the form: its window was made with it
    return;
  }
  parent_->EnsureNativePeer();
  peer_->Make();
  native_made_ = true;
  parent_->peer_->ChildrenMade();
}

// No limit to what one call makes.
constexpr int kUnlimited = std::numeric_limits<int>::max();

// A slice is this many parts: the task page's sixty take several slices,
// each well within a frame.
constexpr int kSliceParts = 8;

bool TWinControl::MakeChildren(bool shown_only, int& budget) const {
  EnsureNativePeer();
  content_open_ = true;
  bool made = false;
  bool whole = true;
  for (const auto& child : children_) {
    if (child->native_made_ || (shown_only && waits(*child))) continue;
    // A part too costly for what is left of a slice waits for the next,
    // unless the slice is still whole.
    const int parts = child->BuildParts();
    if (budget == 0 || (parts > budget && budget < kSliceParts)) {
      whole = false;
      break;
    }
    child->peer_->Make();
    child->native_made_ = true;
    made = true;
    budget = std::max(0, budget - parts);
  }
  if (made) peer_->ChildrenMade();
  return whole;
}

void TWinControl::BuildChildren() const {
  int budget = kUnlimited;
  MakeChildren(false, budget);
}

void TWinControl::BuildShownContent() const {
  int budget = kUnlimited;
  MakeChildren(true, budget);
  for (const auto& child : children_)
    if (const auto* win = dynamic_cast<const TWinControl*>(child.get()))
      if (!waits(*win)) win->BuildShownContent();
}

void TWinControl::BuildAllContent() const {
  int budget = kUnlimited;
  BuildSomeContent(budget);
}

bool TWinControl::BuildSomeContent(int& budget) const {
  if (!MakeChildren(false, budget)) return false;
  for (const auto& child : children_)
    if (const auto* win = dynamic_cast<const TWinControl*>(child.get()))
      if (!win->BuildSomeContent(budget)) return false;
  return true;
}

bool TWinControl::BuildNextContent() const {
  int budget = kSliceParts;
  return !BuildSomeContent(budget);
}

void TWinControl::Adopt(std::unique_ptr<TControl> child) {
  TControl* added = child.get();
  children_.push_back(std::move(child));
  if (content_open_ && !waits(*added)) added->EnsureNativePeer();
}

// A frame that widens from 0 shows its page: once the window has started
// making its parts, the frame and what it now shows get theirs, before it
// is drawn.
void TControl::PrepareWidth(int new_width) const {
  if (Width() != 0 || new_width <= 0) return;
  const auto* win = dynamic_cast<const TWinControl*>(this);
  if (!win) return;
  if (native_made_ || (parent_ && parent_->content_open_))
    win->BuildShownContent();
}

const TControl* platform::made_sibling_after(const TControl& control,
                                             bool same_layer) {
  bool past = false;
  for (const auto& sibling : control.Parent()->Controls()) {
    if (sibling.get() == &control) {
      past = true;
    } else if (past && Lifecycle::made(*sibling) &&
               (!same_layer || sibling->IsWindowed() == control.IsWindowed())) {
      return sibling.get();
    }
  }
  return nullptr;
}
