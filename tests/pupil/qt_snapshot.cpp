// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window's snapshots and events for the shared rules; see the
// header.
#include "tests/pupil/qt_snapshot.h"

#include <QApplication>
#include <QKeySequence>
#include <algorithm>

#include "platform/qt/peer.h"
#include "tests/pupil/layer_snapshot.h"

namespace {

// Matches only a control's own widget: one that a control creates inside itself gives nullptr, and
// so does the parent's own widget.
const TControl* control_with_widget(const TWinControl& parent,
                                    const QWidget* widget) {
  for (const auto& child : parent.Controls()) {
    if (platform::widget_of(*child) == widget) return child.get();
    if (auto* inner = dynamic_cast<const TWinControl*>(child.get()))
      if (const TControl* found = control_with_widget(*inner, widget))
        return found;
  }
  return nullptr;
}

// The control's name, or the widget's own where it is no control's.
std::string name_of(TmainForm& f, const QWidget* widget) {
  // The click target is a QPointer, so it is null here if the widget has been destroyed since the
  // click.
  if (!widget) return "";
  if (const TControl* c = control_with_widget(f, widget)) return c->Name();
  return widget->objectName().toStdString() + " (" +
         widget->metaObject()->className() + ")";
}

// Both Enter keys share one name, so the rules need not tell them apart. Modifiers are not part of
// the name; bench_event passes them separately.
std::string key_name(int key) {
  switch (key) {
    case Qt::Key_Escape:
      return "Escape";
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "Enter";
    case Qt::Key_Space:
      return "Space";
    default:
      return QKeySequence(key).toString().toStdString();
  }
}

}  // namespace

bench_rules::Snapshot take_snapshot(TmainForm& f) {
  bench_rules::Snapshot s = layer_snapshot(f);
  // With no focus widget Qt gives the keys to the active window.
  QWidget* focus = QApplication::focusWidget();
  // The window is tested first because name_of searches only the controls inside it and would fall
  // back to the widget's object and class name.
  s.focus =
      !focus || focus == platform::widget_of(f) ? "window" : name_of(f, focus);
  // The layer has already listed the images it holds as visible. This adds those that only Qt
  // shows, and the search keeps a name from being listed twice.
  for (const char* name : bench_rules::kPictureStore)
    if (platform::widget_of(*find_control(f, name))->isVisible() &&
        std::find(s.store_shown.begin(), s.store_shown.end(), name) ==
            s.store_shown.end())
      s.store_shown.push_back(name);
  return s;
}

// The walk calls this after Perform, so widgets are named as the window stands after the event.
bench_rules::Event bench_event(const PupilEvent& e, TmainForm& f) {
  using Kind = bench_rules::Event::Kind;
  bench_rules::Event out;
  out.label = e.label;
  out.double_click = e.double_click;
  out.shift = (e.modifiers & Qt::ShiftModifier) != 0;
  // Meta counts as control too, so a chord with either one sets the same flag.
  out.control = (e.modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  out.alt = (e.modifiers & Qt::AltModifier) != 0;
  switch (e.kind) {
    case PupilEvent::Kind::kClick:
      out.kind = Kind::kClick;
      out.target = name_of(f, e.target);
      break;
    case PupilEvent::Kind::kKey:
      out.kind = Kind::kKey;
      out.key = key_name(e.key);
      break;
    case PupilEvent::Kind::kChar:
    case PupilEvent::Kind::kComposed:
      out.kind = Kind::kKey;
      // Gives a typed space the same name as key_name gives the space key, so both routes look
      // alike to the rules.
      out.key = e.text == " " ? "Space" : e.text;
      // A typed character carries no chord.
      out.control = out.alt = false;
      break;
    case PupilEvent::Kind::kPasteKey:
      out.kind = Kind::kPaste;
      break;
    case PupilEvent::Kind::kContextMenu:
      // The kind stands for the whole gesture, whichever item was picked and even if Esc closed
      // the menu.
      out.kind = Kind::kMenuPaste;
      out.target = name_of(f, e.target);
      // Without a field the name stays empty, the same as in an event that has nothing to do with
      // fields.
      out.field = e.field ? e.field->Name() : "";
      break;
    case PupilEvent::Kind::kCloseBox:
      out.kind = Kind::kCloseBox;
      break;
    case PupilEvent::Kind::kClipboard:
      // A new clipboard text is not input to the window, so it has no kind of its own and only the
      // label tells what happened.
      out.kind = Kind::kOther;
      break;
  }
  return out;
}
