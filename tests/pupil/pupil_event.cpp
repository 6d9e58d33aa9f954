// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and doing the random pupil's events. Clicks go to the window at
// a point and the toolkit routes them to the widget under it, exactly as a
// mouse's would; keys go to the window and reach whatever holds the focus.
#include "tests/pupil/pupil_event.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "platform/qt/peer.h"

namespace {

// Turns a seeded random engine into input for one form. Next() hands out the front of the plan_
// queue while it holds steps, and otherwise may queue a new plan or asks Draw() for a single
// event. Perform() then injects that event through Qt and drains the event loop before returning.
// Next(), the planners and the context menu step in Perform() share rng_, so a seed repeats its
// walk only while the calls, the number of draws and the table sizes stay the same. The positions
// are window coordinates, and the widget under a click is looked up before the click is made.
template <class T>
const T& pick(std::mt19937& rng, const std::vector<T>& items) {
  std::uniform_int_distribution<std::size_t> d(0, items.size() - 1);
  return items[d(rng)];
}

// Both ends are included, so low must not exceed high.
int uniform(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

QWidget* window_of(TmainForm& form) { return platform::widget_of(form); }

// The order matters: PlanAnswer() uses the index to find the row of right and nearly answers.
// Indexes 0 to 6 are checked with Btn_prov, and 7 and 8 with Btn_pr.
std::vector<TEdit*> fields(TmainForm& f) {
  return {f.Edit1, f.Edit2, f.Edit3,   f.Edit4,  f.Edit5,
          f.Edit6, f.Edit7, f.Edit_ca, f.Edit_cv};
}

// The controls whose clicks do something, and the rest of every page.
std::vector<const TControl*> click_targets(TmainForm& f) {
  // A control listed here that is also a direct child of one of the pages enters the vector twice,
  // and so is drawn twice as often.
  std::vector<const TControl*> targets = {f.Btn_tit,  f.Btn_teor,  f.Btn_exp1,
                                          f.Btn_vopr, f.Btn_close, f.Img_klch,
                                          f.Btn_prov, f.Btn_povt,  f.Btn_pr};
  for (TEdit* field : fields(f)) targets.push_back(field);
  for (const TGroupBox* page : {f.GB0, f.GB1, f.GB2, f.GB3})
    for (const auto& child : page->Controls()) targets.push_back(child.get());
  return targets;
}

// Takes a random point inside the control and maps it to the window. The max() keeps the range
// valid for a control of zero width or height. The clamp keeps the click inside the window: with a
// window 600 wide, a mapped x of 650 becomes 599, where another widget may lie.
QPoint point_in(std::mt19937& rng, QWidget* window, const TControl& control) {
  QWidget* w = platform::widget_of(control);
  const QPoint local(uniform(rng, 0, std::max(0, control.Width() - 1)),
                     uniform(rng, 0, std::max(0, control.Height() - 1)));
  QPoint p = w->mapTo(window, local);
  p.setX(std::clamp(p.x(), 0, window->width() - 1));
  p.setY(std::clamp(p.y(), 0, window->height() - 1));
  return p;
}

// The key and modifiers are plain ints, as in PupilEvent, and Perform() casts them back to Qt's
// types.
struct KeyChoice {
  int key;
  int modifiers;
  const char* label;
};

// A repeated row raises the odds: Backspace, Tab and Ctrl+V stand twice, so each comes up in 2 of
// 38 draws.
const std::vector<KeyChoice>& keys() {
  static const std::vector<KeyChoice> table = {
      {Qt::Key_Backspace, 0, "Backspace"},
      {Qt::Key_Backspace, 0, "Backspace"},
      {Qt::Key_Delete, 0, "Delete"},
      {Qt::Key_Left, 0, "Left"},
      {Qt::Key_Right, 0, "Right"},
      {Qt::Key_Home, 0, "Home"},
      {Qt::Key_End, 0, "End"},
      {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
      {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
      {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
      {Qt::Key_Up, 0, "Up"},
      {Qt::Key_PageDown, 0, "PageDown"},
      {Qt::Key_Tab, 0, "Tab"},
      {Qt::Key_Tab, 0, "Tab"},
      {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
      {Qt::Key_Return, 0, "Enter"},
      {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
      {Qt::Key_Space, 0, "Space"},
      {Qt::Key_Escape, 0, "Esc"},
      {Qt::Key_F1, 0, "F1"},
      {Qt::Key_Insert, 0, "Insert"},
      {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
      {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
      {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
      {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
      {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
      {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
      {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
      {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
      {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
      {Qt::Key_1, Qt::ControlModifier, "Ctrl+1"},
      {Qt::Key_1, Qt::AltModifier, "Alt+1"},
      {Qt::Key_A, Qt::AltModifier, "Alt+A"},
      {Qt::Key_Period, Qt::AltModifier, "Alt+."},
      {Qt::Key_5, Qt::KeypadModifier, "keypad 5"},
      {Qt::Key_Comma, Qt::KeypadModifier, "keypad ,"},
  };
  return table;
}

// Typed characters: digits and the decimal marks most, then what a pupil
// might try instead (minus, exponent, space, letters in both layouts).
const std::vector<std::string>& characters() {
  // Each entry must be a single UTF-16 unit, since Perform() sends only the first QChar of the
  // text. Digits and decimal marks fill 18 of the 32 entries.
  static const std::vector<std::string> table = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
      "1", "2", "5", ".", ",", ".", ",", "-", "+", "e", "E",
      " ", "a", "z", "ф", "Ж", "/", "=", "*", "ё", "№"};
  return table;
}

// What dead keys and the Compose key make: accented letters, fractions,
// dashes and the ellipsis, and now and then a digit or a decimal mark.
const std::vector<std::string>& composed() {
  // These are committed as whole strings, so they don't share the one-unit limit of characters().
  static const std::vector<std::string> table = {"é", "è", "ü", "ñ", "½",
                                                 "¼", "—", "–", "…", "°",
                                                 "±", "²", "5", ",", "."};
  return table;
}

const std::vector<std::string>& clipboard_texts() {
  static const std::vector<std::string> table = {
      "1,6",      "0.5", "abc", "12345678", ",,", "ошибка",
      "3,125\n7", "",    " 2 ", "-1",       "2,5"};
  return table;
}

// Handling one event can post others, hence several rounds. Outside a running event loop
// processEvents() leaves deleteLater() requests pending, so they are sent explicitly; otherwise
// closed menus would linger.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Picks an item of the open context menu (or dismisses it) as a mouse
// would; whatever is still open afterwards is closed.
void use_context_menu(std::mt19937& rng, PupilEvent& event) {
  // With no menu open the event ends here, with its label unchanged and no random number drawn.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return;
  std::vector<QAction*> items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items.push_back(a);
  // Four times in five an item is clicked, disabled ones included; otherwise Esc is pressed.
  if (!items.empty() && uniform(rng, 0, 4) > 0) {
    QAction* item = pick(rng, items);
    // The label is built before the click, because the action may be gone once the menu has
    // closed. Removing '&' drops the mnemonic mark, so "&Paste" reads "Paste".
    event.label += " → " + item->text().remove('&').toStdString() +
                   (item->isEnabled() ? "" : " (disabled)");
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(item).center());
  } else {
    event.label += " → Esc";
    QTest::keyClick(menu, Qt::Key_Escape);
  }
  settle();
  // Popups can be stacked, and one left open would take the input of the next event. The loop ends
  // only when no popup is active.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    settle();
  }
}

}  // namespace

// A new plan is considered only when the queue is empty, so a plan's steps come out without random
// events between them. Of 1000 rolls, 50 plan one answer and 5 the whole table; the rest fall
// through to Draw().
PupilEvent Pupil::Next(TmainForm& form) {
  if (plan_.empty()) {
    const int roll = uniform(rng_, 0, 999);
    if (roll < 50) PlanAnswer(form, -1);
    if (roll >= 50 && roll < 55) PlanWholeTable(form);
  }
  if (plan_.empty()) return Draw(form);
  PupilEvent e = plan_.front();
  plan_.pop_front();
  // The position was fixed when the plan was made, but earlier steps may have changed the page
  // since, so the widget is looked up only now.
  if (e.kind == PupilEvent::Kind::kClick)
    e.target = window_of(form)->childAt(e.pos);
  return e;
}

// Go to the task page (now and then), click into a field, delete what it
// shows, type an answer (mostly a right one, with a full stop or a comma;
// else one that is nearly right) and, now and then, have it checked. With
// only_field, that field, and no check.
void Pupil::PlanAnswer(TmainForm& form, int only_field) {
  // Both tables need one row per entry of fields(), in the same order: row 0 belongs to Edit1 and
  // row 8 to Edit_cv.
  static const std::vector<std::vector<std::string>> right = {
      {"1,6", "1.6"}, {"0,4", "0.4"},     {"2"},
      {"5"},          {"3,125", "3.125"}, {"12,5", "12.5"},
      {"2,5", "2.5"}, {"0,1", ".1"},      {"0,5", "0.5"}};
  static const std::vector<std::vector<std::string>> nearly = {
      {"16", "1,60"}, {",4", "0,40"},   {"2,0", "02"},
      {"5,0", "5,"},  {"3,12", "3125"}, {"12,50", "125"},
      {"25", "2,50"}, {"0,10", "1"},    {",5", "0,50"}};
  QWidget* window = window_of(form);
  // Queues a click on the centre of the control as it is placed at planning time; target stays
  // unset until Next() fills it.
  auto click_on = [&](const TControl* c, const char* name) {
    PupilEvent click;
    click.kind = PupilEvent::Kind::kClick;
    click.pos = platform::widget_of(*c)->mapTo(
        window, platform::widget_of(*c)->rect().center());
    click.label = std::string("plan: click on ") + name;
    plan_.push_back(click);
  };
  // PlanWholeTable() queues the page click and the check itself, so both are skipped here when a
  // field is given.
  const bool whole_table = only_field >= 0;
  if (!whole_table && uniform(rng_, 0, 1) == 0)
    click_on(form.Btn_exp1, "Btn_exp1");
  const auto all = fields(form);
  const std::size_t i = static_cast<std::size_t>(
      whole_table ? only_field
                  : uniform(rng_, 0, static_cast<int>(all.size()) - 1));
  TEdit* field = all[i];
  click_on(field, field->Name().c_str());
  // The click may leave the caret in the middle of the text. End moves it behind the last
  // character, so that the Backspaces can reach everything.
  PupilEvent key;
  key.kind = PupilEvent::Kind::kKey;
  key.key = Qt::Key_End;
  key.label = "plan: key End";
  plan_.push_back(key);
  // Counted in UTF-16 units, not bytes: "ошибка" is 12 bytes of UTF-8 but needs 6 Backspaces.
  const auto length = QString::fromStdString(field->Text()).size();
  key.key = Qt::Key_Backspace;
  key.label = "plan: key Backspace";
  for (qsizetype n = 0; n < length; ++n) plan_.push_back(key);
  // A right answer is taken 7 times in 10, or 9 in 10 for the whole table. The reference stays
  // valid because both tables are static.
  const std::string& answer = pick(
      rng_, uniform(rng_, 0, 9) < (whole_table ? 9 : 7) ? right[i] : nearly[i]);
  // Splitting by byte works because the answers are plain ASCII; a multi-byte character would be
  // torn apart.
  for (char c : answer) {
    PupilEvent typed;
    typed.kind = PupilEvent::Kind::kChar;
    typed.text = std::string(1, c);
    typed.label = "plan: type '" + typed.text + "'";
    plan_.push_back(typed);
  }
  if (!whole_table && uniform(rng_, 0, 2) == 0) {
    if (i < 7)
      click_on(form.Btn_prov, "Btn_prov");
    else
      click_on(form.Btn_pr, "Btn_pr");
  }
}

// The whole table at once, each cell most likely right, then its check:
// the way to "Готово" (and, with one cell wrong, to six flags of seven).
void Pupil::PlanWholeTable(TmainForm& form) {
  PupilEvent click;
  click.kind = PupilEvent::Kind::kClick;
  QWidget* window = window_of(form);
  QWidget* task = platform::widget_of(*form.Btn_exp1);
  click.pos = task->mapTo(window, task->rect().center());
  click.label = "plan: click on Btn_exp1";
  plan_.push_back(click);
  // Covers the seven cells only, not Edit_ca and Edit_cv. At 9 in 10 each, all seven are right in
  // about 48% of these plans (0.9 to the 7th power).
  for (int i = 0; i < 7; ++i) PlanAnswer(form, i);
  QWidget* check = platform::widget_of(*form.Btn_prov);
  click.pos = check->mapTo(window, check->rect().center());
  click.label = "plan: click on Btn_prov";
  plan_.push_back(click);
}

// The limits are cumulative, so the branches must stay in rising order. Per 1000 rolls they give
// 420 clicks, 240 characters, 30 composed texts, 240 keys, 20 Shift+Insert, 30 context menus, 19
// clipboard changes and 1 close.
PupilEvent Pupil::Draw(TmainForm& form) {
  std::mt19937& rng = rng_;
  QWidget* window = window_of(form);
  PupilEvent e;
  const int roll = uniform(rng, 0, 999);
  if (roll < 420) {  // a click on something, or anywhere
    e.kind = PupilEvent::Kind::kClick;
    if (roll < 320) {
      const TControl* control = pick(rng, click_targets(form));
      e.pos = point_in(rng, window, *control);
      e.label = "click on " + control->Name();
    } else {
      e.pos = QPoint(uniform(rng, 0, window->width() - 1),
                     uniform(rng, 0, window->height() - 1));
      e.label = "click";
    }
    e.double_click = uniform(rng, 0, 9) == 0;
    if (e.double_click) e.label = "double " + e.label;
    e.label +=
        " at " + std::to_string(e.pos.x()) + "," + std::to_string(e.pos.y());
  } else if (roll < 660) {
    e.kind = PupilEvent::Kind::kChar;
    e.text = pick(rng, characters());
    e.label = "type '" + e.text + "'";
  } else if (roll < 690) {
    e.kind = PupilEvent::Kind::kComposed;
    e.text = pick(rng, composed());
    e.label = "compose '" + e.text + "'";
  } else if (roll < 930) {
    const KeyChoice& k = pick(rng, keys());
    e.kind = PupilEvent::Kind::kKey;
    e.key = k.key;
    e.modifiers = k.modifiers;
    e.label = std::string("key ") + k.label;
  } else if (roll < 950) {
    e.kind = PupilEvent::Kind::kPasteKey;
    e.label = "key Shift+Insert";
  } else if (roll < 980) {
    e.kind = PupilEvent::Kind::kContextMenu;
    TEdit* field = pick(rng, fields(form));
    e.pos = point_in(rng, window, *field);
    e.field = field;
    e.label = "right click on " + field->Name();
  } else if (roll < 999) {
    e.kind = PupilEvent::Kind::kClipboard;
    e.text = pick(rng, clipboard_texts());
    e.label = "clipboard takes '" + e.text + "'";
  } else {
    e.kind = PupilEvent::Kind::kCloseBox;
    e.label = "close box";
  }
  if (e.kind == PupilEvent::Kind::kClick ||
      e.kind == PupilEvent::Kind::kContextMenu) {
    // childAt() gives null over bare window, so the window itself stands in. This is done before
    // Perform(), as the click may change what lies there.
    e.target = window->childAt(e.pos);
    if (!e.target) e.target = window;
  }
  return e;
}

// The event is not const because the context menu step adds the chosen item to its label. The
// window must have been shown, since windowHandle() is null until the native window exists.
void Pupil::Perform(PupilEvent& e, TmainForm& form) {
  std::mt19937& rng = rng_;
  QWidget* window = window_of(form);
  QWindow* handle = window->windowHandle();
  switch (e.kind) {
    case PupilEvent::Kind::kClick:
      if (e.double_click)
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, e.pos);
      else
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, e.pos);
      break;
    case PupilEvent::Kind::kChar: {
      const QString s = QString::fromStdString(e.text);
      const QChar c = s.at(0);
      // keyClick() takes only a char. Other letters are sent with their upper case code as the key
      // and the real character as the text: for "ф" the key is U+0424 and the text U+0444.
      if (c.unicode() < 128)
        QTest::keyClick(handle, static_cast<char>(c.unicode()));
      else
        QTest::sendKeyEvent(QTest::Click, handle,
                            static_cast<Qt::Key>(c.toUpper().unicode()), s,
                            Qt::NoModifier);
      break;
    }
    case PupilEvent::Kind::kComposed:
      // As the toolkit's input method commits it, to the focused control.
      if (QObject* focus = QGuiApplication::focusObject()) {
        // Without a focus object nothing is sent. sendEvent() delivers at once, so the event can
        // live on the stack.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromStdString(e.text));
        QCoreApplication::sendEvent(focus, &commit);
      }
      break;
    case PupilEvent::Kind::kKey:
      QTest::keyClick(handle, static_cast<Qt::Key>(e.key),
                      static_cast<Qt::KeyboardModifiers>(e.modifiers));
      break;
    case PupilEvent::Kind::kPasteKey:
      QTest::keyClick(handle, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case PupilEvent::Kind::kContextMenu:
      QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, e.pos);
      // Gives the menu time to open; use_context_menu() does nothing if no popup is active yet.
      settle();
      use_context_menu(rng, e);
      break;
    case PupilEvent::Kind::kClipboard:
      QApplication::clipboard()->setText(QString::fromStdString(e.text));
      break;
    case PupilEvent::Kind::kCloseBox: {
      // What the platform sends the window when the window manager asks
      // it to close (WM_DELETE_WINDOW on X11).
      QCloseEvent close;
      QCoreApplication::sendEvent(handle, &close);
      break;
    }
  }
  // The caller compares the window before and after, so the consequences must have been delivered
  // by the time this returns.
  settle();
}
