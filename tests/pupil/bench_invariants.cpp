// SPDX-License-Identifier: GPL-3.0-or-later
// The random pupil's rules, judged after each event. See the header for
// the list; each rule names what it found in its message.
#include "tests/pupil/bench_invariants.h"

#include <QApplication>
#include <QString>
#include <algorithm>
#include <utility>

#include "bench/bench_state.h"
#include "bench/meter_description.h"
#include "bench/readings.h"
#include "platform/qt/peer.h"

namespace {

// Compares two snapshots of the window with the event between them and returns a message for each
// rule found broken. take_snapshot copies the state that rules compare over time; broken_rules
// hands both copies to a Judge, whose Run goes through the rule groups in turn. Pictures, needles,
// label visibility and the final focus are read from the live form, so the judging must come
// before anything else changes it. One field index, 0 to 8, means the same field in the snapshots,
// the expected answers and the list of edits.
constexpr int kTable = 7;    // fields 0..6 are the table, 7 and 8 the divisions
constexpr int kLimited = 4;  // Edit1..Edit4 take at most 5 typed characters
constexpr int kLimit = 5;

// Answers are compared as text, not as numbers: "3,125" is right, "3,1250" and "3.125" are not.
// The order is that of fields().
const std::array<const char*, 9> kExpected = {
    "1,6", "0,4", "2", "5", "3,125", "12,5", "2,5", "0,1", "0,5"};

// The order fixes what an index means in the texts, colours and expected answers; changing it here
// alone would judge fields against the wrong answers.
std::array<TEdit*, 9> fields(TmainForm& f) {
  return {f.Edit1, f.Edit2, f.Edit3,   f.Edit4,  f.Edit5,
          f.Edit6, f.Edit7, f.Edit_ca, f.Edit_cv};
}

QWidget* w(const TControl* c) { return platform::widget_of(*c); }

bool same_pixels(const TPicture& a, const TPicture& b) {
  const DecodedImage* x = a.Image();
  const DecodedImage* y = b.Image();
  // With an image missing, the two are the same only if both are missing.
  if (!x || !y) return x == y;
  return x->width == y->width && x->height == y->height && x->argb == y->argb;
}

// Made for one event and used once. It keeps references, so the form, the event and both snapshots
// must outlive it; the messages pile up in broken_, and a broken rule does not stop the later
// ones.
class Judge {
 public:
  Judge(TmainForm& f, const WindowSnapshot& before, const PupilEvent& e,
        const WindowSnapshot& after)
      : f_(f), before_(before), e_(e), after_(after) {}

  std::vector<std::string> Run() {
    // After a close there is no open window to judge, so only the closing rules count.
    if (!Closing()) return broken_;
    Frames();
    Switch();
    Flags();
    Ready();
    Store();
    Texts();
    Focus();
    return broken_;
  }

 private:
  void Broken(const std::string& what) { broken_.push_back(what); }

  bool Clicked(const TControl* c) const {
    return e_.kind == PupilEvent::Kind::kClick && e_.target == w(c);
  }
  bool Key(int key) const {
    // The space bar can come as a typed character or as a key event; both must count as pressing
    // Space.
    if (key == Qt::Key_Space && e_.kind == PupilEvent::Kind::kChar)
      return e_.text == " ";
    // Keypad Enter carries the keypad modifier, so that one is ignored; with Shift, Ctrl or Alt
    // held the key does not count.
    return e_.kind == PupilEvent::Kind::kKey && e_.key == key &&
           (e_.modifiers & ~Qt::KeypadModifier) == 0;
  }
  // Reads the page from before the event, since the event itself may turn the page.
  bool TitleShown() const { return before_.frame_widths[0] == page_width; }

  // The three ways out close the window; nothing else does. Returns
  // whether the window is still open (the other rules apply then).
  bool Closing() {
    // No focused widget counts as focus on the window. Escape in a field is no way out, as keys
    // typed there stay there.
    const bool window_focused =
        before_.focus == nullptr || before_.focus == w(&f_);
    // "выход" closes from the title page; a double click is two presses.
    const bool exit_button =
        (Clicked(f_.Btn_close) && (TitleShown() || e_.double_click)) ||
        (TitleShown() && before_.focus == w(f_.Btn_close) &&
         (Key(Qt::Key_Space) || Key(Qt::Key_Return) || Key(Qt::Key_Enter)));
    const bool way_out = exit_button ||
                         (Key(Qt::Key_Escape) && window_focused) ||
                         e_.kind == PupilEvent::Kind::kCloseBox;
    // Judged in both directions: a way out must close the window, and every other event must leave
    // it open.
    if (way_out && after_.showing) Broken("a way out left the window open");
    if (!way_out && !after_.showing) Broken("the window closed by itself");
    return after_.showing;
  }

  void Frames() {
    const auto& fw = after_.frame_widths;
    const auto shown = std::count(fw.begin(), fw.end(), page_width);
    const auto hidden = std::count(fw.begin(), fw.end(), 0);
    // A shown frame has the full page width and a hidden one 0, so a frame left at a width in
    // between breaks the rule even if another is shown properly.
    if (shown != 1 || hidden != 3)
      Broken("page frames " + std::to_string(fw[0]) + " " +
             std::to_string(fw[1]) + " " + std::to_string(fw[2]) + " " +
             std::to_string(fw[3]));
  }

  void Needle(const TImage* needle, const TImage* store, readings::Point at) {
    if (!same_pixels(needle->Picture(), store->Picture()))
      Broken(needle->Name() + " does not show " + store->Name());
    if (needle->Left() != at.x || needle->Top() != at.y)
      Broken(needle->Name() + " at " + std::to_string(needle->Left()) + "," +
             std::to_string(needle->Top()));
    // The size is compared with the stored picture's, because needle pictures may differ in size
    // and a stale size would clip or stretch the new one.
    if (needle->Width() != store->Picture().Width() ||
        needle->Height() != store->Picture().Height())
      Broken(needle->Name() + " is not sized to its picture");
  }

  void Switch() {
    // Any value but 0 counts as closed.
    const bool closed = after_.switch_position != 0;
    if (!same_pixels(f_.Img_klch->Picture(),
                     (closed ? f_.Img_kl2 : f_.Img_kl1)->Picture()))
      Broken("the switch picture disagrees with switch_on");
    using namespace readings;
    if (closed) {
      Needle(f_.Img_str_V, f_.Img_V1, kVoltmeter.closed.at);
      Needle(f_.Img_str_A, f_.Img_A3, kAmmeterA.closed.at);
      Needle(f_.Img_str_A1, f_.Img_A1, kAmmeterA1.closed.at);
      Needle(f_.Img_str_A2, f_.Img_A2, kAmmeterA2.closed.at);
    } else {
      // With the switch open, the three ammeters share one picture and differ only in position.
      Needle(f_.Img_str_V, f_.Img_V0, kVoltmeter.open.at);
      Needle(f_.Img_str_A, f_.Img_A0, kAmmeterA.open.at);
      Needle(f_.Img_str_A1, f_.Img_A0, kAmmeterA1.open.at);
      Needle(f_.Img_str_A2, f_.Img_A0, kAmmeterA2.open.at);
    }
    const std::pair<const TImage*, const Meter&> meters[] = {
        {f_.Image4, kVoltmeter},
        {f_.Img_AV, kAmmeterA},
        {f_.Image6, kAmmeterA1},
        {f_.Image7, kAmmeterA2}};
    // The words for screen readers must follow the switch as the needles do, so each description
    // is built again from the meter's data and compared.
    for (const auto& [picture, meter] : meters)
      if (picture->AccessibleDescription() != meter_description(meter, closed))
        Broken(picture->Name() + " tells '" + picture->AccessibleDescription() +
               "'");
    if (f_.Lbl_rez->Visible() != closed)
      Broken("the results prompt disagrees with switch_on");
    const bool changed = before_.switch_position != after_.switch_position;
    const bool on_switch = Clicked(f_.Img_klch);
    // "повторить" may move the switch too, but only to open; Flags checks that end state.
    if (changed && !on_switch && !Clicked(f_.Btn_povt))
      Broken("the switch moved without a click on it");
    // A double click is one click on a picture.
    if (on_switch && closed == (before_.switch_position != 0))
      Broken("a click on the switch did not move it");
  }

  void Flags() {
    const bool repeat = Clicked(f_.Btn_povt);
    const bool check = Clicked(f_.Btn_prov);
    // Only changes are judged. A flag already at 1 may stay there when its cell is later edited or
    // checked wrong; it may go from 0 to 1 only in a table check that finds the expected text.
    for (int i = 0; i < kTable; ++i) {
      const auto was = before_.flags[i];
      const auto now = after_.flags[i];
      const std::string name = "table_ok " + std::to_string(i + 1);
      if (now != 0 && now != 1) Broken(name + " is " + std::to_string(now));
      if (was == 1 && now == 0 && !repeat)
        Broken(name + " fell without \"повторить\"");
      if (was == 0 && now == 1 && !(check && after_.texts[i] == kExpected[i]))
        Broken(name + " rose without a right table check");
    }
    if (repeat) {
      // All nine fields must be empty and black, but only the first seven have a flag, so the
      // index is tested before the flag is read.
      for (int i = 0; i < 9; ++i)
        if (!after_.texts[i].empty() || after_.colors[i] != clBlack ||
            (i < kTable && after_.flags[i] != 0))
          Broken("\"повторить\" left field " + std::to_string(i) + " '" +
                 after_.texts[i] + "'");
      if (after_.switch_position != 0) Broken("\"повторить\" left it closed");
    }
    // A checked field is either right in green or "ошибка" in red.
    auto judged = [&](int i) {
      // Uses the text after the check: a wrong answer, an empty one included, has by then been
      // replaced by "ошибка".
      const bool right = after_.texts[i] == kExpected[i];
      if (right ? after_.colors[i] != clGreen
                : (after_.colors[i] != clRed || after_.texts[i] != "ошибка"))
        Broken("field " + std::to_string(i) + " judged wrongly: '" +
               after_.texts[i] + "'");
      // The index guard comes first because fields 7 and 8 have no flag.
      if (i < kTable && right && after_.flags[i] != 1)
        Broken("a right cell's flag stayed down");
    };
    // Each check button answers for its own fields: this one for 0 to 6, the other for 7 and 8.
    if (check)
      for (int i = 0; i < kTable; ++i) judged(i);
    if (Clicked(f_.Btn_pr))
      for (int i = kTable; i < 9; ++i) judged(i);
  }

  void Ready() {
    // The label must match the flags both ways: six flags up must hide it, seven must show it.
    const bool all = std::all_of(after_.flags.begin(), after_.flags.end(),
                                 [](std::int32_t v) { return v == 1; });
    if (f_.Lbl_gotov->Visible() != all)
      Broken(std::string("\"Готово\" is ") +
             (all ? "hidden with all seven flags up" : "shown too early"));
  }

  void Store() {
    for (const TImage* store : {f_.Img_kl1, f_.Img_kl2, f_.Img_A0, f_.Img_A1,
                                f_.Img_V0, f_.Img_A3, f_.Img_V1, f_.Img_A2})
      if (store->Visible() || w(store)->isVisible())
        Broken(store->Name() + " (picture store) is visible");
  }

  // What typing did to a field's text: nothing but deletions and at most
  // one character in place of a selection, a digit or the field's only
  // comma, within the typing limit.
  void Typed(int i, TEdit* field) {
    // Compared as QString, so that lengths count characters: "ошибка" is 6 characters but 12 bytes
    // in UTF-8.
    const QString was = QString::fromStdString(before_.texts[i]);
    const QString now = QString::fromStdString(after_.texts[i]);
    // What was typed is what remains between the common start and the common end. From "12,5" to
    // "13,5" the start is "1", the end ",5", and the inserted part "3".
    qsizetype head = 0;
    while (head < was.size() && head < now.size() && was[head] == now[head])
      ++head;
    qsizetype tail = 0;
    // The end may not overlap the start. From "1" to "11" the start takes the whole old text, so
    // the end stays 0 and the new "1" is found; without the bound it would count twice and hide
    // the typed digit.
    while (tail < was.size() - head && tail < now.size() - head &&
           was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
      ++tail;
    const QString inserted = now.mid(head, now.size() - head - tail);
    // Nothing inserted means a pure deletion, which is allowed even when the text is still over
    // the limit, as when "ошибка" loses a letter.
    if (inserted.isEmpty()) return;
    const std::string what = field->Name() + " went from '" + before_.texts[i] +
                             "' to '" + after_.texts[i] + "' by typing";
    const QChar c = inserted.isEmpty() ? QChar() : inserted[0];
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (inserted.size() != 1 || (!digit && c != QLatin1Char(',')))
      Broken(what + ": not a digit or a comma");
    else if (c == QLatin1Char(',') && was.contains(QLatin1Char(',')))
      Broken(what + ": a second comma");
    // Only the first four fields have the limit; the others may grow longer.
    if (i < kLimited && now.size() > kLimit)
      Broken(what + ": over the typing limit");
  }

  void Texts() {
    const auto all = fields(f_);
    for (int i = 0; i < 9; ++i) {
      TEdit* field = all[i];
      // Taken from before the event, because that is where its keys went.
      const bool focused = before_.focus == w(field);
      const bool text_changed = before_.texts[i] != after_.texts[i];
      const bool table = i < kTable;
      // The table's button judges fields 0 to 6 and the other button the last two, so a colour or
      // text change must come from the field's own button.
      const bool checked = Clicked(
          table ? static_cast<const TControl*>(f_.Btn_prov) : f_.Btn_pr);
      const bool repeat = Clicked(f_.Btn_povt);
      if (before_.colors[i] != after_.colors[i] && !checked && !repeat)
        Broken(field->Name() + " changed colour without a check");
      const TColor c = after_.colors[i];
      if (c != clBlack && c != clGreen && c != clRed)
        Broken(field->Name() + " has an unexpected colour");
      // Placed after the colour rules, so that a colour change with unchanged text is still
      // judged.
      if (!text_changed) continue;
      const std::string what = field->Name() + " went from '" +
                               before_.texts[i] + "' to '" + after_.texts[i] +
                               "' by " + e_.label;
      switch (e_.kind) {
        case PupilEvent::Kind::kChar:
        case PupilEvent::Kind::kComposed:
        case PupilEvent::Kind::kKey:
          if (!focused) Broken(what + " without the focus");
          // Applies to single keys as well, since Backspace or Delete may shorten the text but
          // must not insert anything.
          Typed(i, field);
          break;
        case PupilEvent::Kind::kPasteKey:
          if (!focused) Broken(what + " without the focus");
          // Cut to fit: over the limit only what was there already, less
          // the selection the paste replaced.
          if (i < kLimited &&
              QString::fromStdString(after_.texts[i]).size() > kLimit &&
              QString::fromStdString(after_.texts[i]).size() >
                  QString::fromStdString(before_.texts[i]).size())
            Broken(what + ": the paste was not cut to fit");
          break;
        case PupilEvent::Kind::kContextMenu:
          // The menu's event must name both this field and its widget.
          if (e_.field != field || e_.target != w(field))
            Broken(what + " from another field's menu");
          break;
        case PupilEvent::Kind::kClick:
          // A click may change a text in two ways only: its own check writes "ошибка", or
          // "повторить" empties it.
          if (!(checked && after_.texts[i] == "ошибка") &&
              !(repeat && after_.texts[i].empty()))
            Broken(what);
          break;
        default:
          // No other kind of event may change a text.
          Broken(what);
      }
    }
  }

  // The focus is on the window, a field or a bar button: images, labels
  // and speed buttons never take it.
  void Focus() {
    QWidget* focus = QApplication::focusWidget();
    // No focus at all is accepted, as is focus on the window itself.
    if (!focus || focus == w(&f_)) return;
    for (TEdit* field : fields(f_))
      if (focus == w(field)) return;
    for (const TControl* b :
         {f_.Btn_tit, f_.Btn_teor, f_.Btn_exp1, f_.Btn_vopr, f_.Btn_close})
      if (focus == w(b)) return;
    // Names the widget and its Qt class, since it may be an inner widget that no form control
    // stands for.
    Broken("the focus went to " + focus->objectName().toStdString() + " (" +
           focus->metaObject()->className() + ")");
  }

  TmainForm& f_;
  const WindowSnapshot& before_;
  const PupilEvent& e_;
  const WindowSnapshot& after_;
  std::vector<std::string> broken_;
};

}  // namespace

WindowSnapshot take_snapshot(TmainForm& f) {
  WindowSnapshot s;
  s.frame_widths = {f.GB0->Width(), f.GB1->Width(), f.GB2->Width(),
                    f.GB3->Width()};
  // The switch and the flags are read from variables outside the form, so they are copied here to
  // keep their values from before the event.
  s.switch_position = switch_on;
  // std::copy does not check the target's size: the snapshot's seven slots must be enough for the
  // whole table.
  std::copy(std::begin(table_ok), std::end(table_ok), s.flags.begin());
  const auto all = fields(f);
  for (std::size_t i = 0; i < all.size(); ++i) {
    s.texts[i] = all[i]->Text();
    s.colors[i] = all[i]->Font().color;
  }
  // Held in a QPointer, which turns null if the widget is destroyed; the snapshot then reads as
  // having no focus instead of dangling.
  s.focus = QApplication::focusWidget();
  s.showing = f.Showing();
  return s;
}

std::vector<std::string> broken_rules(TmainForm& form,
                                      const WindowSnapshot& before,
                                      const PupilEvent& event,
                                      const WindowSnapshot& after) {
  // The temporary Judge lives until the end of this statement, and the messages are returned by
  // value, so nothing refers to it afterwards.
  return Judge(form, before, event, after).Run();
}
