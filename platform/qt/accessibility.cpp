// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's accessibility for the layer's controls. A factory gives every
// control's widget an interface that reads the control: its role, name and
// description, its checked state, and whether it is showing, which is true
// only when some of it lies inside every frame around it (a page frame of
// width 0 hides its content, though the widgets stay visible to Qt). The
// tree leaves out decoration and holds only what is showing: a page not
// shown and a label hidden until its time are in no reader's tree, and a
// reader is told when something joins or leaves it. Actions and typing take the
// pupil's own path: Press clicks the control, inserted text is typed key by key
// through the entry field's filter. Qt's AT-SPI bridge (Linux) reads these
// interfaces; the two events it sends short are sent whole from here. Nothing
// here draws.
#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/accessibility.h"
#include "platform/backend/lifecycle.h"
#include "platform/control.h"
#include "platform/qt/peer.h"

namespace platform {

// An AT-SPI object event about an accessible object, sent as Qt's bridge sends
// its own: on the bridge's connection to the accessibility bus (which it names
// "a11y"), from the path it gives the interface. Qt's bridge never
// raises `visible`, though it reports it together with `showing`, and it
// sends a description change without the new text; a reader that keeps
// what it was told (Orca does) would go on taking a shown page for
// invisible and could not say a verdict. Without that connection nothing
// is sent.
void send_atspi_event(QAccessibleInterface* iface, const QString& member,
                      const QString& kind, int detail, const QVariant& data) {
  QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected() || !iface) return;
  QDBusMessage signal = QDBusMessage::createSignal(
      QStringLiteral("/org/a11y/atspi/accessible/") +
          QString::number(QAccessible::uniqueId(iface)),
      QStringLiteral("org.a11y.atspi.Event.Object"), member);
  signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data))
         << QVariantMap();
  bus.send(signal);
}

namespace {

// Never destroyed, so a control freed late in the program's exit still
// finds it.
QHash<const QObject*, TControl*>& controls() {
  static auto* by_widget = new QHash<const QObject*, TControl*>;
  return *by_widget;
}

TControl* control_of(const QObject* widget) {
  return controls().value(widget, nullptr);
}

// In the tree a reader walks: not decoration, and showing.
bool in_tree(const QWidget* w) {
  const TControl* c = control_of(w);
  return !c || (c->AccessibleRole() != TAccessibleRole::Hidden &&
                accessible_showing(*c));
}

// The part of the widget that lies inside every widget around it, up to
// its window, in screen coordinates.
QRect visible_part(const QWidget* w) {
  QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
  for (const QWidget* p = w; !p->isWindow() && p->parentWidget();) {
    p = p->parentWidget();
    r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
  }
  return r;
}

QAccessible::Role qt_role(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Window:
      return QAccessible::Window;
    case TAccessibleRole::Panel:
      return QAccessible::Grouping;
    case TAccessibleRole::Button:
      return QAccessible::Button;
    case TAccessibleRole::Toggle:
      // Qt's bridges know no toggle-button role; its own checkable buttons
      // are check boxes.
      return QAccessible::CheckBox;
    case TAccessibleRole::Label:
      return QAccessible::StaticText;
    case TAccessibleRole::Image:
      return QAccessible::Graphic;
    case TAccessibleRole::Entry:
      return QAccessible::EditableText;
    case TAccessibleRole::Auto:
    case TAccessibleRole::Hidden:
      break;
  }
  return QAccessible::Client;
}

// A control as a screen reader sees it. Everything is read from the
// control when asked, so the interface may be made at any time; once the
// control is gone (while its widget is destroyed) Qt's defaults answer.
class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

  QAccessible::Role role() const override {
    const TControl* c = control();
    return c ? qt_role(c->AccessibleRole()) : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    const TControl* c = control();
    if (c && t == QAccessible::Name)
      return QString::fromStdString(c->AccessibleName());
    if (c && t == QAccessible::Description)
      return QString::fromStdString(c->AccessibleDescription());
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!s.invisible && visible_part(widget()).isEmpty()) s.offscreen = true;
    const TControl* c = control();
    if (c && c->AccessibleRole() == TAccessibleRole::Toggle) {
      s.checkable = true;
      s.checked = c->AccessibleChecked();
    }
    return s;
  }

  QRect rect() const override {
    if (!widget()->isVisible()) return {};
    const QRect r = visible_part(widget());
    return r.isEmpty() ? QRect() : r;
  }

  int childCount() const override {
    return static_cast<int>(tree_children().size());
  }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = tree_children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(
        children[static_cast<std::size_t>(index)]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    const std::vector<QWidget*> children = tree_children();
    const auto at =
        std::find(children.begin(), children.end(), child->object());
    return at == children.end() ? -1 : static_cast<int>(at - children.begin());
  }

  // The topmost child there: children come in drawing order, bottom first.
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::vector<QWidget*> children = tree_children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      QAccessibleInterface* child = QAccessible::queryAccessibleInterface(*it);
      if (child && child->rect().contains(x, y)) return child;
    }
    return nullptr;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (clickable()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && clickable()) {
      control()->Click();  // the same click as the pupil's
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 protected:
  TControl* control() const { return control_of(object()); }

 private:
  bool clickable() const {
    const TControl* c = control();
    return c && (c->AccessibleRole() == TAccessibleRole::Button ||
                 c->AccessibleRole() == TAccessibleRole::Toggle);
  }

  // The child widgets in creation order, decoration and what is not
  // showing left out (accessible_showing_children's rule). A reader
  // that walks the tree finds every control: their widgets are made now
  // if they were not yet.
  std::vector<QWidget*> tree_children() const {
    if (const auto* parent = dynamic_cast<const TWinControl*>(control()))
      Lifecycle::build_children(*parent);
    std::vector<QWidget*> out;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->isWindow() && in_tree(w)) out.push_back(w);
    }
    return out;
  }
};

// Typing one character into a widget as a key of the keyboard would.
void type_key(QWidget* w, QChar c) {
  const int key = c.toUpper().unicode();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
  QCoreApplication::sendEvent(w, &release);
}

// An entry field: its text as value and as text, with the caret, the
// selection and the text's colour. Text a screen reader inserts is typed, so it
// passes the field's key filter and typing limit exactly as the pupil's keys
// do; deleting is what Delete does to a selection.
class EntryAccessible : public ControlAccessible,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit EntryAccessible(QWidget* w) : ControlAccessible(w) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit()->text();
    return ControlAccessible::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = ControlAccessible::state();
    s.editable = !edit()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return ControlAccessible::interface_cast(t);
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = *start + edit()->selectionLength();
  }
  int selectionCount() const override {
    return edit()->hasSelectedText() ? 1 : 0;
  }
  void addSelection(int start, int end) override {
    setSelection(0, start, end);
  }
  void removeSelection(int index) override {
    if (index == 0) edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override {
    edit()->setCursorPosition(position);
  }
  QString text(int start, int end) const override {
    return edit()->text().mid(start, end - start);
  }
  int characterCount() const override {
    return static_cast<int>(edit()->text().size());
  }
  QRect characterRect(int offset) const override {
    // From the text's advances; the field shows its text unscrolled.
    const QFontMetrics fm(edit()->font());
    const QString t = edit()->text();
    const QRect inside = edit()->contentsRect();
    const int x = inside.left() + 2 + fm.horizontalAdvance(t.left(offset));
    const int w = offset < t.size() ? fm.horizontalAdvance(t.at(offset)) : 0;
    const int y = inside.top() + (inside.height() - fm.height()) / 2;
    return QRect(edit()->mapToGlobal(QPoint(x, y)), QSize(w, fm.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override {
    edit()->setCursorPosition(start);
  }
  // The text's colour, as drawn: green after a right answer, red after a
  // wrong one.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    const QColor c = edit()->palette().color(QPalette::Text);
    return QStringLiteral("color:rgb(%1,%2,%3);")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue());
  }

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override {
    if (end <= start) return;
    edit()->setSelection(start, end - start);
    edit()->del();
  }
  void insertText(int offset, const QString& text) override {
    edit()->deselect();
    edit()->setCursorPosition(offset);
    for (const QChar c : text) type_key(edit(), c);
  }
  void replaceText(int start, int end, const QString& text) override {
    deleteText(start, end);
    insertText(start, text);
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* make_interface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType() || !control_of(object)) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  if (qobject_cast<QLineEdit*>(w)) return new EntryAccessible(w);
  return new ControlAccessible(w);
}

void send_atspi_event(QWidget* w, const QString& member, const QString& kind,
                      int detail, const QVariant& data) {
  platform::send_atspi_event(QAccessible::queryAccessibleInterface(w), member,
                             kind, detail, data);
}

// An AT-SPI object reference (the bus name and the path Qt's bridge gives
// the interface), as a children-changed event carries the child.
QVariant atspi_reference(QAccessibleInterface* iface) {
  QDBusArgument reference;
  reference.beginStructure();
  reference << QDBusConnection(QStringLiteral("a11y")).baseService()
            << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/") +
                               QString::number(QAccessible::uniqueId(iface)));
  reference.endStructure();
  return QVariant::fromValue(reference);
}

// Tells the parent's readers that `control` (its widget `w`) joined its
// children, at its index there, or left them. Qt's bridge sends
// children-changed only for objects made or destroyed, and a control that
// starts or stops showing is neither; a reader that keeps what it was told
// of an object's children would go on walking the old ones. A leaving child
// has no index any more, so none is given, as Qt's bridge gives none.
void tell_children_changed(const TControl& control, QWidget* w, bool joined) {
  QWidget* parent_widget = native_widget(*control.Parent());
  QAccessibleInterface* child = QAccessible::queryAccessibleInterface(w);
  QAccessibleInterface* parent =
      parent_widget ? QAccessible::queryAccessibleInterface(parent_widget)
                    : nullptr;
  if (!child || !parent) return;
  const int index = joined ? parent->indexOfChild(child) : -1;
  platform::send_atspi_event(
      parent, QStringLiteral("ChildrenChanged"),
      joined ? QStringLiteral("add") : QStringLiteral("remove"), index,
      atspi_reference(child));
}

// A control whose widget is not made yet has no interface: no reader has
// been given it, so none is told.
void tell_change(const TControl& control, AccessibleChange change) {
  if (!QAccessible::isActive()) return;
  QWidget* w = native_widget(control);
  if (!w) return;
  if (change == AccessibleChange::Checked) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(w, changed);
    QAccessible::updateAccessibility(&event);
  } else {
    send_atspi_event(w, QStringLiteral("PropertyChange"),
                     QStringLiteral("accessible-description"), 0,
                     QString::fromStdString(control.AccessibleDescription()));
  }
}

}  // namespace

void change_telling_showing(const TControl& control,
                            const std::function<void()>& change,
                            const QWidget* qt_tells) {
  if (!QAccessible::isActive()) {
    change();
    return;
  }
  tell_showing_changes(
      control, change, [qt_tells](const TControl& c, bool shown) {
        QWidget* w = native_widget(c);
        if (!w) return;
        if (w != qt_tells) {
          QAccessibleEvent event(
              w, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
          QAccessible::updateAccessibility(&event);
        }
        send_atspi_event(w, QStringLiteral("StateChanged"),
                         QStringLiteral("visible"), shown ? 1 : 0, 0);
        // The tree changed under the nearest control still showing: a
        // control whose parent joined or left the tree with it goes
        // unsaid, as the parent's change holds it.
        if (c.Parent() && accessible_showing(*c.Parent()))
          tell_children_changed(c, w, shown);
      });
}

void install_accessibility() {
  QAccessible::installFactory(make_interface);  // once: Qt skips a repeat
  set_accessible_listener(tell_change);
  install_announcements();
}

void accessible_control_created(TControl& control) {
  QWidget* w = native_widget(control);
  controls().insert(w, &control);
  if (!QAccessible::isActive()) return;
  // An event sent while the widget was being built may have made Qt's own
  // interface for it; this control's replaces it.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w);
  if (made && !dynamic_cast<ControlAccessible*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::queryAccessibleInterface(w);
  }
}

void accessible_control_destroyed(const TControl& control) {
  if (const QWidget* w = native_widget(control)) controls().remove(w);
}

}  // namespace platform
