// SPDX-License-Identifier: GPL-3.0-or-later
// The random pupil's rules as one table (see the header). Each judgement
// reads the two snapshots and the event through the Judge and reports what
// it found; nothing here knows a toolkit, a control or how an event was
// made.
#include "tests/pupil/bench_rules.h"

#include <algorithm>
#include <cstddef>

#include "bench/meter_description.h"

namespace bench_rules {

// Judges one event at a time: Judge::Broken stores pointers to the two snapshots and the event,
// brings its own record of earned table flags up to date, then runs the judgements in kRules whose
// needed pieces both snapshots hold. A judgement reads through the Judge and calls Report, which
// puts the current rule's name before the message. The tables here tie the array positions in a
// snapshot to control names, answers and limits, so their order is part of the contract with
// whoever fills the snapshots. Restart must come before the first event of a new window.
const std::array<FieldFacts, kFieldCount> kFields = {{
    {"Edit1", "1,6", 5},
    {"Edit2", "0,4", 5},
    {"Edit3", "2", 5},
    {"Edit4", "5", 5},
    {"Edit5", "3,125", 0},
    {"Edit6", "12,5", 0},
    {"Edit7", "2,5", 0},
    {"Edit_ca", "0,1", 0},
    {"Edit_cv", "0,5", 0},
}};
const std::array<const char*, 4> kFrames = {"GB0", "GB1", "GB2", "GB3"};
const std::array<const char*, 5> kBarButtons = {
    "Btn_tit", "Btn_teor", "Btn_exp1", "Btn_vopr", "Btn_close"};
const std::array<const char*, 8> kPictureStore = {
    "Img_kl1", "Img_kl2", "Img_A0", "Img_A1",
    "Img_V0",  "Img_A3",  "Img_V1", "Img_A2"};
// The row index also selects the needle, its picture and its words in a snapshot, so rows cannot
// be reordered here alone. The three ammeters share Img_A0 as their picture at zero.
const std::array<MeterControls, 4> kMeters = {{
    {readings::kVoltmeter, "Image4", "Img_str_V", "Img_V0", "Img_V1"},
    {readings::kAmmeterA, "Img_AV", "Img_str_A", "Img_A0", "Img_A3"},
    {readings::kAmmeterA1, "Image6", "Img_str_A1", "Img_A0", "Img_A1"},
    {readings::kAmmeterA2, "Image7", "Img_str_A2", "Img_A0", "Img_A2"},
}};

namespace {

// The lead byte tells how many bytes follow, and each of those adds six bits. For ж, bytes D0 B6:
// one extra byte, 0x10 from the lead, then (0x10 << 6) | 0x36 = 0x436. Nothing is validated, so
// the input must be well-formed UTF-8.
std::u32string code_points(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0   ? c
                  : extra == 1 ? c & 0x1F
                  : extra == 2 ? c & 0x0F
                               : c & 0x07;
    // The second bound keeps a sequence cut off at the end of the string from being read past it.
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// Limits count characters, not bytes: "ошибка" is 6 here but 12 as size().
std::size_t length(const std::string& utf8) { return code_points(utf8).size(); }

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string box_text(const Box& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " " +
         std::to_string(b.width) + "x" + std::to_string(b.height);
}

bool is_table(int i) { return i < kTableCount; }

// The optional is compared with true and with false on purpose: nullopt equals neither, so an
// event after which the program may end or not is not judged.
void ways_out(Judge& j) {
  const auto way = way_out(j.before(), j.event());
  if (way == true && j.after().showing) j.Report("a way out left it open");
  if (way == false && !j.after().showing) j.Report("it closed by itself");
}

void ended_notice(Judge& j) {
  // A missing notice passes; only an explicit false after the end is reported.
  if (!j.after().showing && !j.after().ended_notice.value_or(true))
    j.Report("the program ended without saying so");
}

void one_page(Judge& j) {
  const auto& fw = j.after().frame_widths;
  const auto shown = std::count(fw.begin(), fw.end(), kPageWidth);
  const auto hidden = std::count(fw.begin(), fw.end(), 0);
  // Both counts are needed: widths 1568, 0, 0 and 10 show one page but only two hidden frames, so
  // a half-hidden frame is caught.
  if (shown != 1 || hidden != 3)
    j.Report("page frames " + std::to_string(fw[0]) + " " +
             std::to_string(fw[1]) + " " + std::to_string(fw[2]) + " " +
             std::to_string(fw[3]));
}

// closed() takes any value but 0 as closed, so a position such as 2 is named here while the other
// rules go on as if the switch were closed.
void switch_state(Judge& j) {
  const int p = j.after().switch_position;
  if (p != 0 && p != 1) j.Report("the switch stands at " + std::to_string(p));
}

void switch_picture(Judge& j) {
  const char* want = j.closed() ? "Img_kl2" : "Img_kl1";
  // The optional is read without a test; the rule's kNeedsSwitchPicture makes sure it is there. An
  // empty name, no store picture, is a mismatch as well.
  if (*j.after().switch_shows != want)
    j.Report("the switch shows " + quoted(*j.after().switch_shows) +
             " with switch_on " + std::to_string(j.after().switch_position));
}

void needles(Judge& j) {
  for (std::size_t i = 0; i < kMeters.size(); ++i) {
    const readings::NeedlePlace& place =
        j.closed() ? kMeters[i].meter.closed : kMeters[i].meter.open;
    // The size is part of the comparison because each switch position has its own needle picture;
    // the match is exact, with no tolerance.
    const Box want = {place.at.x, place.at.y, place.picture.width,
                      place.picture.height};
    if (j.after().needles[i] != want)
      j.Report(std::string(kMeters[i].needle) + " at " +
               box_text(j.after().needles[i]) + " with the switch " +
               (j.closed() ? "closed" : "open") + ", not " + box_text(want));
  }
}

void needle_pictures(Judge& j) {
  for (std::size_t i = 0; i < kMeters.size(); ++i) {
    const char* want = j.closed() ? kMeters[i].on_reading : kMeters[i].at_zero;
    if ((*j.after().needle_shows)[i] != want)
      j.Report(std::string(kMeters[i].needle) + " does not show " + want);
  }
}

void meter_words(Judge& j) {
  // The expected words are computed by meter_description, so this rule holds no copy of their
  // wording.
  for (std::size_t i = 0; i < kMeters.size(); ++i)
    if (j.after().meter_words[i] !=
        meter_description(kMeters[i].meter, j.closed()))
      j.Report(std::string(kMeters[i].dial) + " tells " +
               quoted(j.after().meter_words[i]));
}

void results_prompt(Judge& j) {
  if (j.after().prompt != j.closed())
    j.Report("the results prompt disagrees with the switch");
}

// "повторить" may move the switch but need not, as it may be open already; repeat_clears judges
// where it ends. A click on the switch must change it, so a double click taken as two, 0 to 1 and
// back to 0, is reported.
void switch_moves(Judge& j) {
  const bool moved = j.before().switch_position != j.after().switch_position;
  if (moved && !j.Clicked("Img_klch") && !j.Clicked("Btn_povt"))
    j.Report("the switch moved without a click on it");
  // A double click is one click on a picture.
  if (j.Clicked("Img_klch") && !moved)
    j.Report(std::string("a ") + (j.event().double_click ? "double " : "") +
             "click on the switch did not move it");
}

void picture_store(Judge& j) {
  for (const std::string& name : j.after().store_shown)
    j.Report(name + " (picture store) is visible");
}

// Compares the program's own flags before and after, cell by cell. A wrong cell at a later check
// does not excuse a fall: once up, a flag stays up until "повторить".
void flags(Judge& j) {
  const auto& was = *j.before().flags;
  const auto& now = *j.after().flags;
  const bool repeat = j.Clicked("Btn_povt");
  const bool check = j.Clicked("Btn_prov");
  for (int i = 0; i < kTableCount; ++i) {
    std::string name = "table_ok ";
    name += std::to_string(i + 1);
    if (now[i] != 0 && now[i] != 1)
      j.Report(name + " is " + std::to_string(now[i]));
    if (was[i] == 1 && now[i] == 0 && !repeat)
      j.Report(name + " fell without \"повторить\"");
    // Rightness is taken from the text before the click, because the check itself overwrites a
    // wrong text with "ошибка".
    if (was[i] == 0 && now[i] == 1 && !(check && j.RightBefore(i)))
      j.Report(name + " rose without a right table check");
    if (check && j.RightBefore(i) && now[i] != 1)
      j.Report("a right cell's flag stayed down: " + name);
  }
}

// Without the program's flags this rests on the earned ones, which Broken has already updated for
// this same event, so the check that completes the table must show "Готово" at once.
void ready(Judge& j) {
  const auto f = j.Flags();
  const bool all =
      std::all_of(f.begin(), f.end(), [](std::int32_t v) { return v == 1; });
  if (j.after().ready != all) {
    std::string up;
    for (const std::int32_t v : f) up += std::to_string(v);
    j.Report(std::string("\"Готово\" is ") +
             (j.after().ready ? "shown" : "hidden") + " with the flags " + up);
  }
}

void repeat_clears(Judge& j) {
  if (!j.Clicked("Btn_povt")) return;
  for (int i = 0; i < kFieldCount; ++i) {
    const FieldState& a = j.after().fields[i];
    // is_table comes first for the index's sake: there are seven flags, but i runs to 8. Without
    // visible flags this part passes.
    const bool flag_up =
        is_table(i) && j.after().flags && (*j.after().flags)[i] != 0;
    // A backend that gives no descriptions passes here too, as a missing one counts as empty.
    if (!a.text.empty() || a.color != kBlack ||
        !a.description.value_or("").empty() || flag_up)
      j.Report(std::string("\"повторить\" left ") + kFields[i].name + " " +
               quoted(a.text) + " " + a.color);
  }
  if (j.closed()) j.Report("\"повторить\" left the switch closed");
}

// A checked field is either right, kept and green, or "ошибка" in red.
void checks_judge(Judge& j) {
  const bool table = j.Clicked("Btn_prov");
  const bool divisions = j.Clicked("Btn_pr");
  for (int i = 0; i < kFieldCount; ++i) {
    // "Btn_prov" answers for the first seven fields and "Btn_pr" for the last two; the other group
    // is left to the colours and typing rules.
    if (!(is_table(i) ? table : divisions)) continue;
    const FieldState& a = j.after().fields[i];
    // Right means the very same string. Edit1 with "1,6" must keep it and turn green, while "1,60"
    // must become "ошибка" in red.
    const bool ok = j.RightBefore(i)
                        ? a.text == kFields[i].answer && a.color == kGreen
                        : a.text == kWrongMark && a.color == kRed;
    if (!ok)
      j.Report(std::string(kFields[i].name) +
               " judged wrongly: " + quoted(j.before().fields[i].text) +
               " became " + quoted(a.text) + " " + a.color);
  }
}

void colours(Judge& j) {
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string& was = j.before().fields[i].color;
    const std::string& now = j.after().fields[i].color;
    // Only the check of the field's own group may recolour it, so a table check that touches
    // Edit_ca is reported.
    const bool checked = j.Clicked(is_table(i) ? "Btn_prov" : "Btn_pr");
    if (was != now && !checked && !j.Clicked("Btn_povt"))
      j.Report(std::string(kFields[i].name) +
               " changed colour without a check");
    if (now != kBlack && now != kGreen && now != kRed)
      j.Report(std::string(kFields[i].name) + " has the colour " + now);
  }
}

// What typing did to a text: nothing but deletions and at most one
// character in place of a selection, a digit or the text's only comma,
// within the typing limit.
std::vector<std::string> typed(const std::string& was_utf8,
                               const std::string& now_utf8, int limit) {
  const std::u32string was = code_points(was_utf8);
  const std::u32string now = code_points(now_utf8);
  // The two texts are compared from the front, then from the back; what lies between in the new
  // one was inserted. "1,6" to "1,56" has a head of 2 and a tail of 1, leaving "5".
  std::size_t head = 0;
  while (head < was.size() && head < now.size() && was[head] == now[head])
    ++head;
  std::size_t tail = 0;
  // The tail may not run into the head. From "11" to "111" the head is 2; an unbounded tail would
  // take 2 more, and the length passed to substr, 3 - 4, would wrap round.
  while (tail < was.size() - head && tail < now.size() - head &&
         was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const std::u32string inserted = now.substr(head, now.size() - head - tail);
  // A pure deletion breaks no rule here, even when the text left is still over the limit. The
  // return also guards inserted[0] below.
  if (inserted.empty()) return {};
  std::vector<std::string> out;
  const char32_t c = inserted[0];
  // The whole old text is searched for a comma, so one that stood in the replaced selection still
  // makes the new one a second.
  if (inserted.size() != 1 || !((c >= U'0' && c <= U'9') || c == U','))
    out.push_back("not a digit or a comma");
  else if (c == U',' && was.find(U',') != std::u32string::npos)
    out.push_back("a second comma");
  if (limit > 0 && now.size() > static_cast<std::size_t>(limit))
    out.push_back("over the typing limit");
  return out;
}

void typing(Judge& j) {
  const Event& e = j.event();
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string& was = j.before().fields[i].text;
    const std::string& now = j.after().fields[i].text;
    // An unchanged text passes for any event; the rest decides whether this event was allowed to
    // make the change.
    if (was == now) continue;
    const std::string name = kFields[i].name;
    const int limit = kFields[i].typing_limit;
    const std::string what = name + " went from " + quoted(was) + " to " +
                             quoted(now) + " by " + e.label;
    // Taken from before the event, since a key or paste goes to the control that had the focus
    // when it came.
    const bool focused = j.before().focus == name;
    switch (e.kind) {
      case Event::Kind::kClick: {
        // A click has just two ways to change a text: the group's check writes the mark, or
        // "повторить" empties the field. Any other new text is reported, even if it is a right
        // answer.
        const bool checked = j.Clicked(is_table(i) ? "Btn_prov" : "Btn_pr");
        if (!(checked && now == kWrongMark) &&
            !(j.Clicked("Btn_povt") && now.empty()))
          j.Report(what);
        break;
      }
      case Event::Kind::kKey:
        if (!focused) {
          j.Report(what + " without the focus");
        } else if (e.control && !e.alt && e.key == "V") {
          j.Report(what + ": Ctrl+V types nothing");
        } else {
          for (const std::string& r : typed(was, now, limit))
            j.Report(what + ": " + r);
        }
        break;
      case Event::Kind::kPaste:
        // Unlike a typed key, a paste may bring any characters; only the focus and the length are
        // judged. With a limit of 5, "12" becoming "12abcd" is reported: 6 is over the limit and
        // longer than before.
        if (!focused) {
          j.Report(what + " without the focus");
        } else if (limit > 0 && length(now) > static_cast<std::size_t>(limit) &&
                   length(now) > length(was)) {
          // Cut to fit: over the limit only what was there already, less
          // the selection the paste replaced.
          j.Report(what + ": the paste was not cut to fit");
        }
        break;
      case Event::Kind::kMenuPaste:
        // The menu must have been opened on this field and belong to it. What the chosen item did
        // to the text, its length included, is not judged here.
        if (e.field != name || e.target != name)
          j.Report(what + " from another field's menu");
        break;
      default:
        j.Report(what);
    }
  }
}

void typing_limits(Judge& j) {
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string& now = j.after().fields[i].text;
    const int limit = kFields[i].typing_limit;
    // Looks at the text alone, whatever the event, so an overlong text is reported again after
    // each event until it is shortened. The mark is exempt because its 6 characters exceed the
    // table's limit of 5.
    if (limit > 0 && length(now) > static_cast<std::size_t>(limit) &&
        now != kWrongMark)
      j.Report(std::string(kFields[i].name) + " holds " + quoted(now) +
               ", over its typing limit of " + std::to_string(limit));
  }
}

// Names outside the lists are broken rules, and so is an empty string: a backend has to say
// "window" or "page" when no control has the focus.
void focus(Judge& j) {
  const std::string& f = j.after().focus;
  if (f == "window" || f == "page") return;
  for (const FieldFacts& field : kFields)
    if (f == field.name) return;
  for (const char* b : kBarButtons)
    if (f == b) return;
  j.Report("the focus went to " + f);
}

}  // namespace

// Rules are run, and their messages listed, in this order. A judgement that reads an optional
// piece unchecked must name its bit in `needs`; ready and repeat_clears test for the flags
// themselves and so need nothing. The bool marks the rules still judged after closing, when the
// rest of the window can no longer be compared.
const std::vector<Rule> kRules = {
    {"ways_out",
     "The window closes by its three ways out and by nothing else: "
     "\"выход\" on the title page (a double click on it from any page), "
     "Enter or Space on a focused \"выход\" there; Esc at the window itself "
     "(with the focus on the page around it, the page may end or not); the "
     "system's close command.",
     kNeedsNothing, true, ways_out},
    {"ended_notice", "A program that has ended says so on its page.",
     kNeedsEndedNotice, true, ended_notice},
    {"one_page",
     "Exactly one page frame is shown at the page's width; the other three "
     "are 0 wide.",
     kNeedsNothing, false, one_page},
    {"switch_state", "The switch is open (0) or closed (1).", kNeedsNothing,
     false, switch_state},
    {"switch_picture",
     "The switch shows the store's closed picture exactly when it is "
     "closed, else the open one.",
     kNeedsSwitchPicture, false, switch_picture},
    {"needles",
     "Each needle stands where bench/readings.h puts it for the switch's "
     "position, sized to that position's picture.",
     kNeedsNothing, false, needles},
    {"needle_pictures",
     "Each needle shows its store picture for the switch's position.",
     kNeedsNeedlePictures, false, needle_pictures},
    {"meter_words",
     "Each meter's picture tells a screen reader where its needle stands "
     "for the switch's position.",
     kNeedsNothing, false, meter_words},
    {"results_prompt",
     "The prompt to write down the results is shown exactly while the "
     "switch is closed.",
     kNeedsNothing, false, results_prompt},
    {"switch_moves",
     "The switch moves only by a click on it (a double click moves it once) "
     "or by \"повторить\", and a click on it always moves it.",
     kNeedsNothing, false, switch_moves},
    {"picture_store", "The picture store is never visible.", kNeedsNothing,
     false, picture_store},
    {"table_flags",
     "The program's table flags are 0 or 1; one rises only at a table check "
     "of its right cell, always then, and falls only by \"повторить\".",
     kNeedsFlags, false, flags},
    {"ready",
     "\"Готово\" is shown exactly when all seven table flags are up (the "
     "program's, else those the checks earned).",
     kNeedsNothing, false, ready},
    {"repeat_clears",
     "\"повторить\" empties every field, black and with no words for a "
     "screen reader, puts the flags down and opens the switch.",
     kNeedsNothing, false, repeat_clears},
    {"checks_judge",
     "A check leaves each right field of its group as it is in green and "
     "writes \"ошибка\" in red into every other.",
     kNeedsNothing, false, checks_judge},
    {"colours",
     "A field's colour is black, green or red, and changes only by a check "
     "of its group or by \"повторить\".",
     kNeedsNothing, false, colours},
    {"typing",
     "A field's text changes only as its event allows: a key in the focused "
     "field adds at most a digit or its only comma within the limit (Ctrl+V "
     "adds nothing), a paste is cut to the limit, a context menu changes its "
     "own field, a click only through a check (\"ошибка\") or \"повторить\" "
     "(empty), anything else not at all.",
     kNeedsNothing, false, typing},
    {"typing_limits",
     "No field holds more than its typing limit, but for a check's "
     "\"ошибка\".",
     kNeedsNothing, false, typing_limits},
    {"focus",
     "The focus is on the window (or the page around it), a field or a bar "
     "button: images, labels and speed buttons never take it.",
     kNeedsNothing, false, focus},
};

std::optional<bool> way_out(const Snapshot& before, const Event& e) {
  // Shift is ignored, so Shift+Enter counts as Enter, while Ctrl or Alt makes it another key.
  const auto key = [&e](const char* name) {
    return e.kind == Event::Kind::kKey && e.key == name && !e.control && !e.alt;
  };
  // The page before the event decides, because the event itself may turn the page.
  const bool title = before.frame_widths[0] == kPageWidth;
  switch (e.kind) {
    case Event::Kind::kClick:
      // "выход" closes from the title page; a double click is two presses.
      return e.target == "Btn_close" && (title || e.double_click);
    case Event::Kind::kCloseBox:
      return true;
    case Event::Kind::kKey:
      // On another page the key presses the button but does not close the window, hence `title`
      // and not true.
      if ((key("Enter") || key("Space")) && before.focus == "Btn_close")
        return title;
      // With the focus on a field or a button, Esc falls through to false: the key stays in that
      // control.
      if (key("Escape")) {
        if (before.focus == "window") return true;
        if (before.focus == "page") return std::nullopt;
      }
      return false;
    default:
      return false;
  }
}

// Tests whether each optional is present, not its value: an ended_notice of false still sets its
// bit. A snapshot with the switch's picture and the flags gives 2 | 8 = 10.
unsigned seen_pieces(const Snapshot& s) {
  return (s.ended_notice ? kNeedsEndedNotice : 0u) |
         (s.switch_shows ? kNeedsSwitchPicture : 0u) |
         (s.needle_shows ? kNeedsNeedlePictures : 0u) |
         (s.flags ? kNeedsFlags : 0u);
}

// All of a rule's bits must be in `seen`; a rule that needs nothing is therefore always listed.
// The pointers lead into kRules and need no freeing.
std::vector<const Rule*> judged_rules(unsigned seen) {
  std::vector<const Rule*> out;
  for (const Rule& r : kRules)
    if ((r.needs & seen) == r.needs) out.push_back(&r);
  return out;
}

std::vector<std::string> unjudged_rules(unsigned seen) {
  static const std::pair<unsigned, const char*> kWhy[] = {
      {kNeedsEndedNotice, "the page's notice after the end"},
      {kNeedsSwitchPicture, "the switch's picture"},
      {kNeedsNeedlePictures, "the needles' pictures"},
      {kNeedsFlags, "the program's table flags"}};
  std::vector<std::string> out;
  for (const Rule& r : kRules) {
    if ((r.needs & seen) == r.needs) continue;
    std::string line = std::string(r.name) + " (needs";
    // Names just the missing pieces. With seen = 2, table_flags gives "table_flags (needs the
    // program's table flags)".
    for (const auto& [need, what] : kWhy)
      if (r.needs & need & ~seen) line += std::string(" ") + what;
    out.push_back(line + ")");
  }
  return out;
}

void Judge::Restart() { earned_ = {}; }

// Reads the event set by Broken, so it must not be called before the first Broken. A double click
// counts as one click.
bool Judge::Clicked(const char* control) const {
  return event_->kind == Event::Kind::kClick && event_->target == control;
}

bool Judge::Key(const char* key) const {
  return event_->kind == Event::Kind::kKey && event_->key == key &&
         !event_->control && !event_->alt;
}

// The program's flags win when the snapshot has them, even where the earned ones differ.
std::array<std::int32_t, kTableCount> Judge::Flags() const {
  return after_->flags ? *after_->flags : earned_;
}

bool Judge::RightBefore(int field) const {
  return before_->fields[field].text == kFields[field].answer;
}

// Valid only inside a judgement: rule_ is null until Broken sets it.
void Judge::Report(const std::string& what) {
  broken_.push_back(std::string(rule_->name) + ": " + what);
}

std::vector<std::string> Judge::Broken(const Snapshot& before,
                                       const Event& event,
                                       const Snapshot& after) {
  // Pointers, not copies: the three arguments must outlive the call, and the accessors are of no
  // use once they are gone.
  before_ = &before;
  event_ = &event;
  after_ = &after;
  broken_.clear();
  // Done before the rules run, because ready may read the earned flags. A wrong cell leaves its
  // earned flag alone, so one earned earlier survives later checks until "повторить" or Restart.
  if (after.showing) {
    if (Clicked("Btn_povt")) earned_ = {};
    if (Clicked("Btn_prov"))
      for (int i = 0; i < kTableCount; ++i)
        if (RightBefore(i)) earned_[i] = 1;
  }
  // A piece counts only if both snapshots have it, since a rule such as table_flags reads it from
  // each.
  const unsigned seen = seen_pieces(before) & seen_pieces(after);
  for (const Rule& r : kRules) {
    if ((r.needs & seen) != r.needs) continue;
    // Once the window is gone, its controls have no state worth comparing, so only the rules about
    // closing go on.
    if (!after.showing && !r.after_closing) continue;
    // Set before the call so that Report can name the rule.
    rule_ = &r;
    r.judge(*this);
  }
  return broken_;
}

}  // namespace bench_rules
