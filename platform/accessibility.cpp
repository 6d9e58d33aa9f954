// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible role, name, description and checked state of a control,
// the same for every backend.
#include "platform/accessibility.h"

#include <algorithm>
#include <utility>

#include "platform/announcement.h"
#include "platform/control.h"

namespace platform {

namespace {

// Built on its first call, so a listener may be set even while other files' statics are still
// being initialised.
AccessibleListener& listener() {
  static AccessibleListener instance;
  return instance;
}

// The test comes first because calling an empty std::function throws; with no listener set, a
// change is dropped.
void tell(const TControl& control, AccessibleChange change) {
  if (listener()) listener()(control, change);
}

bool in_tree(const TControl& control) {
  return control.AccessibleRole() != TAccessibleRole::Hidden;
}

// Puts a control before its children. The check on entry matters for the root, since the children
// passed down are already filtered; a control that fails it takes its whole subtree out of the
// list.
void collect_showing(const TControl& control,
                     std::vector<const TControl*>& out) {
  if (!in_tree(control) || !accessible_showing(control)) return;
  out.push_back(&control);
  for (const TControl* child : accessible_showing_children(control))
    collect_showing(*child, out);
}

}  // namespace

std::string accessible_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Remembers that the last character was a break, so "a\r\n\r\nb" gives "a b". Spaces already in
  // the text are copied as they are, and a break at either end still leaves one space.
  bool in_break = false;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      if (!in_break) out += ' ';
      in_break = true;
    } else {
      out += c;
      in_break = false;
    }
  }
  return out;
}

void set_accessible_listener(AccessibleListener l) {
  listener() = std::move(l);
}

// The rectangle starts in the parent's coordinates; each turn clips it to that parent, then shifts
// it by the parent's own position. The outermost control's position is never added, so the result
// stays in the form's client area. Under a page of width 0, a label at left 24 and width 697 gets
// right = min(721, 0) = 0 and left = 24, which Empty() reports. Later turns only clip further or
// shift both edges alike, so an empty part stays empty.
VisiblePart accessible_visible_part(const TControl& c) {
  if (!c.Parent()) return {0, 0, c.Width(), c.Height()};
  VisiblePart r{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
  for (const TControl* p = c.Parent(); p; p = p->Parent()) {
    // Clipped to the parent's client area, then in its parent's terms.
    r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, p->Width()),
         std::min(r.bottom, p->Height())};
    if (p->Parent())
      r = {r.left + p->Left(), r.top + p->Top(), r.right + p->Left(),
           r.bottom + p->Top()};
  }
  return r;
}

bool accessible_shown(const TControl& control) {
  for (const TControl* c = &control; c; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

bool accessible_showing(const TControl& control) {
  return accessible_shown(control) && !accessible_visible_part(control).Empty();
}

std::vector<TControl*> accessible_children(const TControl& control) {
  std::vector<TControl*> out;
  const auto* parent = dynamic_cast<const TWinControl*>(&control);
  if (!parent) return out;
  for (const auto& child : parent->Controls())
    if (in_tree(*child)) out.push_back(child.get());
  return out;
}

std::vector<TControl*> accessible_showing_children(const TControl& control) {
  std::vector<TControl*> out = accessible_children(control);
  out.erase(
      std::remove_if(out.begin(), out.end(),
                     [](const TControl* c) { return !accessible_showing(*c); }),
      out.end());
  return out;
}

// The two lists hold addresses and `tell` is given the controls themselves, so `change` must not
// destroy a control that was showing under `root`. Those that stopped showing are told first, then
// those that started, each group with parents ahead of their children.
void tell_showing_changes(
    const TControl& root, const std::function<void()>& change,
    const std::function<void(const TControl&, bool shown)>& tell) {
  std::vector<const TControl*> before;
  collect_showing(root, before);
  change();
  std::vector<const TControl*> after;
  collect_showing(root, after);
  const auto in = [](const std::vector<const TControl*>& v, const TControl* c) {
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  for (const TControl* c : before)
    if (!in(after, c)) tell(*c, false);
  for (const TControl* c : after)
    if (!in(before, c)) tell(*c, true);
}

}  // namespace platform

void TControl::TakeAccessible(const ControlProps& props) {
  accessible_name_ = props.accessible_name;
  accessible_description_ = props.accessible_description;
  accessible_role_ = props.accessible_role;
}

TAccessibleRole TControl::AccessibleRole() const {
  return accessible_role_ == TAccessibleRole::Auto ? KindAccessibleRole()
                                                   : accessible_role_;
}

// A name given in the definition wins for every role. Without one, an entry or an image gets an
// empty name rather than its text, while other roles use the text made into one line.
std::string TControl::AccessibleName() const {
  if (!accessible_name_.empty()) return accessible_name_;
  switch (AccessibleRole()) {
    case TAccessibleRole::Entry:  // an entry's text is its value
    case TAccessibleRole::Image:
    case TAccessibleRole::Hidden:
      return {};
    default:
      return platform::accessible_text(Text());
  }
}

void TControl::SetAccessibleDescription(const std::string& description) {
  // Has to run before the assignment below, because it records the description the control still
  // holds as the one from before the click.
  platform::note_described(*this);  // a verdict is said even when repeated
  if (description == accessible_description_) return;
  // Stored before the listener is told, so a listener that reads the control back finds the new
  // value.
  accessible_description_ = description;
  platform::tell(*this, platform::AccessibleChange::Description);
}

void TControl::SetAccessibleChecked(bool checked) {
  if (checked == accessible_checked_) return;
  accessible_checked_ = checked;
  platform::tell(*this, platform::AccessibleChange::Checked);
}
