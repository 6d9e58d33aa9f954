// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible role, name, description and checked state of a control,
// the same for every backend.
#include "platform/accessibility.h"

#include <utility>

#include "platform/control.h"

namespace platform {

namespace {

AccessibleListener& listener() {
  static AccessibleListener instance;
  return instance;
}

void tell(const TControl& control, AccessibleChange change) {
  if (listener()) listener()(control, change);
}

}  // namespace

std::string accessible_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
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

}  // namespace platform

TAccessibleRole TControl::AccessibleRole() const {
  return accessible_role_ == TAccessibleRole::Auto ? KindAccessibleRole()
                                                   : accessible_role_;
}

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
  if (description == accessible_description_) return;
  accessible_description_ = description;
  platform::tell(*this, platform::AccessibleChange::Description);
}

void TControl::SetAccessibleChecked(bool checked) {
  if (checked == accessible_checked_) return;
  accessible_checked_ = checked;
  platform::tell(*this, platform::AccessibleChange::Checked);
}
