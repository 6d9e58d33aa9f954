// SPDX-License-Identifier: GPL-3.0-or-later
// The announcement after a click: what came into view, what changed state
// and what the click described, put into one message by the rule in
// platform/announcement.h, then handed to the backend's delivery.
#include "platform/announcement.h"

#include <algorithm>
#include <utility>

#include "platform/accessibility.h"

namespace platform {

namespace {

// Holds the one delivery shared by the setter and run_announcing; its members stay empty until a
// backend sets them.
AnnouncementDelivery& delivery() {
  static AnnouncementDelivery instance;
  return instance;
}

// The click being announced: the controls it described so far. Only the
// outermost click of a nest keeps one.
struct Run {
  struct Described {
    const TControl* control;
    std::string before;  // its description before the click
  };
  std::vector<Described> described;
};
// Null outside an announced click. It doubles as the sign of nesting: run_announcing tests it
// before starting a message of its own.
Run*& current_run() {
  static Run* run = nullptr;
  return run;
}

// Copies names and checked states, so a list taken before a click keeps the old values after the
// controls change. `page` is handed down the recursion, and a control that is not showing ends its
// branch.
void collect(const TControl& c, const TControl* page,
             std::vector<SeenControl>& out) {
  if (c.AccessibleRole() == TAccessibleRole::Hidden || !accessible_showing(c))
    return;
  // Set before the entry is stored, so a panel is its own page and a nested panel replaces the
  // outer one for what it contains.
  if (c.AccessibleRole() == TAccessibleRole::Panel) page = &c;
  out.push_back({&c, page, c.AccessibleRole(), c.AccessibleName(),
                 c.AccessibleChecked()});
  for (const TControl* child : accessible_children(c))
    collect(*child, page, out);
}

// The result points into the list given, so it holds only while that list is left unchanged.
const SeenControl* find(const std::vector<SeenControl>& in, const TControl* c) {
  const auto at = std::find_if(in.begin(), in.end(), [c](const SeenControl& s) {
    return s.control == c;
  });
  return at == in.end() ? nullptr : &*at;
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  // The added space ends the last word; runs of spaces yield no empty words.
  for (const char ch : text + ' ') {
    if (ch != ' ') {
      word += ch;
    } else if (!word.empty()) {
      out.push_back(word);
      word.clear();
    }
  }
  return out;
}

std::string without_unit(const std::string& name) {
  // With no ", " in the name, find gives npos and substr returns the whole name.
  return name.substr(0, name.find(", "));
}

}  // namespace

std::vector<SeenControl> seen_controls(const TControl& root) {
  std::vector<SeenControl> out;
  collect(root, nullptr, out);
  return out;
}

std::string short_field_name(const std::string& name,
                             const std::string& previous) {
  const std::vector<std::string> own = words_of(without_unit(name));
  const std::vector<std::string> before = words_of(without_unit(previous));
  std::size_t shared = 0;
  // Stops one short of the end, so at least the last word remains even when both names are equal.
  // "Цена деления вольтметра" after "Цена деления амперметра" shares two words and gives
  // "вольтметра".
  while (shared + 1 < own.size() && shared < before.size() &&
         own[shared] == before[shared])
    ++shared;
  std::string out;
  for (std::size_t i = shared; i < own.size(); ++i)
    out += (out.empty() ? "" : " ") + own[i];
  return out;
}

std::string announcement(const std::vector<SeenControl>& before,
                         const std::vector<SeenControl>& after,
                         const std::vector<DescribedControl>& described) {
  std::vector<std::string> sentences;
  const auto came_into_view = [&before](const SeenControl& s) {
    return !find(before, s.control);
  };
  for (const SeenControl& s : after)
    if (s.role == TAccessibleRole::Panel && came_into_view(s))
      sentences.push_back(s.name);
  for (const SeenControl& s : after) {
    const SeenControl* was = find(before, s.control);
    // A toggle that was not in view before has no earlier state to compare with and is passed
    // over.
    if (s.role == TAccessibleRole::Toggle && was && was->checked != s.checked)
      sentences.push_back(s.name + (s.checked ? " включён" : " выключен"));
  }
  std::string verdicts;
  std::string previous;
  for (const DescribedControl& d : described) {
    if (d.role != TAccessibleRole::Entry || d.description.empty()) continue;
    verdicts += (verdicts.empty() ? "" : ", ") +
                short_field_name(d.name, previous) + ": " + d.description;
    // Keeps the full name, not the shortened one, so the next field is compared with all its
    // words. Entries skipped above leave it alone.
    previous = d.name;
  }
  if (!verdicts.empty()) sentences.push_back(verdicts);
  // A label on a page that has itself just appeared is left out, as the page's caption speaks for
  // it; so is a label with no page around it.
  for (const SeenControl& s : after)
    if (s.role == TAccessibleRole::Label && came_into_view(s) && s.page &&
        find(before, s.page))
      sentences.push_back(s.name);
  for (const DescribedControl& d : described)
    if (d.role == TAccessibleRole::Image && d.changed && !d.description.empty())
      sentences.push_back(d.name + ": " + d.description);
  std::string out;
  for (const std::string& s : sentences) out += (out.empty() ? "" : ". ") + s;
  return out;
}

void set_announcement_delivery(AnnouncementDelivery d) {
  delivery() = std::move(d);
}

void run_announcing(const TControl& control,
                    const std::function<void()>& action) {
  const AnnouncementDelivery& deliver = delivery();
  // A nested click, or one with nobody listening, just runs its action; descriptions set by a
  // nested one still land in the outer run.
  if (current_run() || !deliver.say || !deliver.listening ||
      !deliver.listening()) {
    action();
    return;
  }
  // Climbs to the form because a click can change controls far from the one clicked.
  const TControl* form = &control;
  while (form->Parent()) form = form->Parent();
  Run run;
  const std::vector<SeenControl> before = seen_controls(*form);
  current_run() = &run;
  action();
  current_run() = nullptr;
  // A click that closed the window leaves nothing to say.
  if (!accessible_shown(*form)) return;
  const std::vector<SeenControl> after = seen_controls(*form);
  std::vector<DescribedControl> described;
  // Matched by address first, so a control is read only if it is still in view after the click.
  for (const Run::Described& d : run.described)
    if (find(after, d.control))
      described.push_back({d.control->AccessibleRole(),
                           d.control->AccessibleName(),
                           d.control->AccessibleDescription(),
                           d.control->AccessibleDescription() != d.before});
  const std::string text = announcement(before, after, described);
  if (!text.empty()) deliver.say(*form, text);
}

void note_described(const TControl& control) {
  Run* run = current_run();
  if (!run) return;
  const auto at = std::find_if(
      run->described.begin(), run->described.end(),
      [&control](const Run::Described& d) { return d.control == &control; });
  // Only the first note of a click is kept. A description set twice is thus compared with its
  // value before the click, and one that ends where it began counts as unchanged.
  if (at == run->described.end())
    run->described.push_back({&control, control.AccessibleDescription()});
}

}  // namespace platform
