// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the window, decided once for every
// backend: each control's role, name, description and checked state come
// from the window definition and the control's own text (see TControl's
// Accessible* members). A backend turns them into its platform's
// accessibility interface and is told here when one of them changes; this
// file knows no toolkit and draws nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TControl;

namespace platform {

// A text as one line for a screen reader: each run of line breaks (CR, LF)
// becomes one space.
std::string accessible_text(std::string_view text);

enum class AccessibleChange { Description, Checked };

// The backend's listener, told after a control's accessible description or
// checked state has changed; empty (the default) tells no one.
using AccessibleListener =
    std::function<void(const TControl& control, AccessibleChange change)>;
void set_accessible_listener(AccessibleListener listener);

// The part of a control that lies inside every control around it, in its
// form's client coordinates (a page frame of width 0 hides its content).
struct VisiblePart {
  int left, top, right, bottom;
  bool Empty() const { return right <= left || bottom <= top; }
};
VisiblePart accessible_visible_part(const TControl& control);
// The control and every control around it are visible.
bool accessible_shown(const TControl& control);
// Shown, with some of it inside every control around it: what a screen
// reader calls showing.
bool accessible_showing(const TControl& control);

// The children of a control that are in the accessible tree, decoration
// left out, in creation order, showing or not.
std::vector<TControl*> accessible_children(const TControl& control);
// The children a screen reader walks, in the same order: those of
// accessible_children that are showing. What is not showing (a page not
// shown, a label hidden until its time) is in no reader's tree on any
// backend; the page hides it with aria-hidden, the native backends leave
// it out of their objects' children.
std::vector<TControl*> accessible_showing_children(const TControl& control);

// Runs `change`, then tells `tell` of each control in the accessible tree
// under `root` (itself included) that it made start showing (true) or stop
// showing (false). A control that is not showing hides its whole subtree,
// and each control told of is one that joins or leaves a reader's tree.
void tell_showing_changes(
    const TControl& root, const std::function<void()>& change,
    const std::function<void(const TControl&, bool shown)>& tell);

}  // namespace platform
