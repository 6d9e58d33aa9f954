// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says by itself after a pupil's click: everything a
// sighted pupil sees change, once, in one message. The rule and its words
// are written here for every backend; a backend only delivers the message
// through its platform's own way of announcing (see the delivery below).
// Nothing hidden is said, typing is not announced (the reader echoes the
// keys), and nothing here knows a toolkit or draws.
//
// The message, in this order, sentences joined by ". ":
//   - each page frame that came into view: its caption;
//   - each toggle that changed: its name and "включён" or "выключен";
//   - the entry fields given a verdict by the click, in one sentence, each
//     as its name without its unit and without the words it shares with the
//     one before, then ": " and the verdict ("Цена деления амперметра:
//     верно, вольтметра: ошибка");
//   - each label that came into view on a page already in view (a prompt,
//     "Готово");
//   - each picture whose description the click changed: its name, ": "
//     and the description (the meters after the switch moved).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

// A control in view, as the rule compares it before and after a click.
struct SeenControl {
  const TControl* control;
  const TControl* page;  // the nearest page frame around it, or nullptr
  TAccessibleRole role;
  std::string name;
  bool checked;
};
// Every control of the accessible tree under `root` that is showing.
std::vector<SeenControl> seen_controls(const TControl& root);

// A control whose description a click set, with what it holds after it.
// A verdict is said even when it is the one it had: the check was made.
struct DescribedControl {
  TAccessibleRole role;
  std::string name;
  std::string description;
  bool changed;  // the description differs from the one before the click
};

// The message for a click, from what was in view before and after it and
// the controls it described (in view after it, in the order it described
// them); empty when nothing seen changed.
std::string announcement(const std::vector<SeenControl>& before,
                         const std::vector<SeenControl>& after,
                         const std::vector<DescribedControl>& described);

// An entry field's name as a verdict names it: without its unit (what
// follows ", "), and without the leading words it shares with `previous`.
std::string short_field_name(const std::string& name,
                             const std::string& previous);

// How a backend says a message: `listening` tells whether a screen reader
// may be there (nothing is worked out otherwise), `say` delivers the text
// for the form `form`. Empty members (the default) say nothing.
struct AnnouncementDelivery {
  std::function<bool()> listening;
  std::function<void(const TControl& form, const std::string& text)> say;
};
void set_announcement_delivery(AnnouncementDelivery delivery);

// Runs a click's action on `control` and says what it changed. A click
// made inside another (a button that clicks another) is part of the outer
// one's message.
void run_announcing(const TControl& control,
                    const std::function<void()>& action);

// Told by a control whose description is set, changed or not, so that a
// check says every field it judged.
void note_described(const TControl& control);

}  // namespace platform
