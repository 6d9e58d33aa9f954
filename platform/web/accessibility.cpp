// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible tree in the page, in ARIA: each control's element carries
// the role, name, description and checked state that the layer decides
// (platform/accessibility.h), so a screen reader in the browser reads the
// same tree as on Linux and Windows. Decoration is hidden from it; labels
// speak through a hidden span of their text with its line breaks as
// spaces (set with their lines, peers.cpp). Changes of a description
// (a verdict) or of the switch's state reach the element at once, and so
// does a control's starting or stopping showing (peers.cpp, forms.cpp).
#include "platform/accessibility.h"

#include <unordered_map>

#include "platform/forms.h"
#include "platform/web/peer.h"

namespace platform {
namespace {

const char* aria_role(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Window:
      // The page's main landmark, named by the caption: readers read it
      // line by line, as a document, where a dialog's text is run together.
      return "main";
    case TAccessibleRole::Panel:
      return "group";
    case TAccessibleRole::Button:
      return "button";
    case TAccessibleRole::Toggle:
      return "checkbox";
    case TAccessibleRole::Image:
      return "img";
    case TAccessibleRole::Entry:
      return "textbox";
    default:
      return nullptr;  // labels: their text; hidden: none
  }
}

}  // namespace

void show_accessible(const TControl& control) {
  const PageElement& e = element_of(control);
  if (!e.made) return;
  const int id = e.number;
  const TAccessibleRole role = control.AccessibleRole();
  if (role == TAccessibleRole::Hidden) {
    set_attribute(id, "aria-hidden", "true");
    return;
  }
  const PeerKind kind = e.kind;
  // Buttons and fields are the browser's own: their roles are theirs.
  const bool button = kind == PeerKind::Button || kind == PeerKind::SpeedButton;
  const bool own_role =
      (button && role == TAccessibleRole::Button) || kind == PeerKind::Edit;
  if (const char* r = aria_role(role); r && !own_role)
    set_attribute(id, "role", r);
  if (role == TAccessibleRole::Label) {
    lab_page_spoken(id, control.AccessibleName().c_str());
  } else {
    const std::string name = control.AccessibleName();
    if (name.empty())
      remove_attribute(id, "aria-label");
    else
      set_attribute(id, "aria-label", name);
  }
  const std::string& description = control.AccessibleDescription();
  if (description.empty())
    remove_attribute(id, "aria-description");
  else
    set_attribute(id, "aria-description", description);
  if (role == TAccessibleRole::Toggle) {
    set_attribute(id, "aria-checked",
                  control.AccessibleChecked() ? "true" : "false");
    // Focusable, as readers look for check boxes among what can take the
    // focus, but out of the tab order (reader.js gives it its keys).
    set_attribute(id, "tabindex", "-1");
  }
}

void show_reader_hiding(const TControl& control) {
  // Each element's hiding as last set: only changes reach the page.
  static std::unordered_map<int, bool> hidden;
  const PageElement& p = element_of(control);
  if (!p.made || control.AccessibleRole() == TAccessibleRole::Hidden) return;
  const bool now = !accessible_showing(control);
  const auto [at, first] = hidden.try_emplace(p.number, now);
  if (first || at->second != now) {
    at->second = now;
    if (now)
      set_attribute(p.number, "aria-hidden", "true");
    else
      remove_attribute(p.number, "aria-hidden");
  }
  // What is inside a hidden control is hidden with it, and is not asked:
  // a label on a page of width 0 is laid out only once the page shows.
  if (now) return;
  for (const TControl* child : accessible_children(control))
    show_reader_hiding(*child);
}

}  // namespace platform

namespace {
// Told of every change of a description or of the switch's state.
const bool listening = [] {
  platform::set_accessible_listener(
      [](const TControl& control, platform::AccessibleChange) {
        platform::show_accessible(control);
      });
  return true;
}();
}  // namespace
