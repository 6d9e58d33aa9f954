// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's announcements on Linux, through AT-SPI from Qt 6.4. Qt has
// no announcement event before 6.8, so each form has one object of the
// notification role, its name the message: to say a message the object
// takes it as its name and tells that it is showing, which is what a
// reader (Orca) speaks a notification for. The object is a child of the
// form for whoever asks it for its parent, but the form does not list it
// among its children, so no walk of the tree meets it. What is said, and
// when, is decided in platform/announcement.cpp; nothing here draws.
#include <QAccessible>
#include <QAccessibleObject>
#include <QDBusVariant>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "platform/announcement.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/peer.h"

namespace platform {

namespace {

class NotificationAccessible : public QAccessibleObject {
 public:
  NotificationAccessible(QObject* holder, QWidget* form)
      : QAccessibleObject(holder), form_(form) {}

  void setMessage(const QString& message) { message_ = message; }

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? message_ : QString();
  }
  QAccessible::State state() const override { return {}; }
  QAccessibleInterface* parent() const override {
    return form_ ? QAccessible::queryAccessibleInterface(form_.data())
                 : nullptr;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  QPointer<QWidget> form_;
  QString message_;
};

// Each form's notification object, made at its first message. The holder
// is a plain object owned by the form's widget, so it goes with it, and
// Qt deletes the registered interface with its object.
NotificationAccessible* notification_of(QWidget* form) {
  static auto* made = new QHash<QWidget*, QPointer<QObject>>;
  QPointer<QObject>& holder = (*made)[form];
  if (holder)
    return static_cast<NotificationAccessible*>(
        QAccessible::accessibleInterface(static_cast<QAccessible::Id>(
            holder->property("a11y_id").toUInt())));
  holder = new QObject(form);
  auto* iface = new NotificationAccessible(holder, form);
  holder->setProperty("a11y_id",
                      QAccessible::registerAccessibleInterface(iface));
  return iface;
}

void say(const TControl& form, const std::string& text) {
  QWidget* w = native_widget(form);
  if (!w) return;
  NotificationAccessible* iface = notification_of(w);
  if (!iface) return;
  const QString message = QString::fromStdString(text);
  iface->setMessage(message);
  send_atspi_event(iface, QStringLiteral("PropertyChange"),
                   QStringLiteral("accessible-name"), 0, message);
  send_atspi_event(iface, QStringLiteral("StateChanged"),
                   QStringLiteral("showing"), 1, 0);
}

}  // namespace

void install_announcements() {
  set_announcement_delivery({[] { return QAccessible::isActive(); }, say});
}

}  // namespace platform
