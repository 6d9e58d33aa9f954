// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as Qt's accessibility sees them: one accessible interface
// per control, made by a factory from the control's own role, name,
// description and checked state (platform/accessibility.h), and the events
// a screen reader follows when those, or what is shown, change. Private to
// the layer; nothing here is drawn or takes input.
#pragma once

#include <functional>

class QAccessibleInterface;
class QWidget;
class QRect;
class QString;
class QVariant;
class TControl;

namespace platform {

// Installs the interface factory and the change listener; once is enough.
void install_accessibility();

// Every control is known by its widget from the widget's making to the
// control's destruction.
void accessible_control_created(TControl& control);
void accessible_control_destroyed(const TControl& control);

// Runs a change to a control's bounds or visibility. While a screen reader
// listens, it is told which controls this showed or hid: a page frame of
// width 0 shows nothing of itself or its content, so neither is `showing`.
// Qt raises `showing` itself for a widget it shows or hides (`qt_tells` is
// that widget), and this tells the rest.
void change_telling_showing(const TControl& control,
                            const std::function<void()>& change,
                            const QWidget* qt_tells);

// Sends an AT-SPI object event from an accessible object, as Qt's bridge
// sends its own; nothing when no reader's bus is connected.
void send_atspi_event(QAccessibleInterface* iface, const QString& member,
                      const QString& kind, int detail, const QVariant& data);

// Delivers the layer's announcements (platform/announcement.h) through a
// notification object of each form (platform/qt/announcer.cpp).
void install_announcements();

}  // namespace platform
