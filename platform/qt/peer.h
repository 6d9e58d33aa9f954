// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit side of a control on Qt: a peer holding the widget that
// draws the control and takes its input, made when the rule in
// platform/peer_rule.cpp says so (Make) from the settings the layer object
// holds, and kept in step with each change the layer tells it of. The
// window's peer also places, shows and closes the top-level window. Every
// setting itself lives in the layer object. Private to the layer (and to
// tests that drive real events).
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/lifecycle.h"
#include "platform/backend/peer.h"
#include "platform/control.h"
#include "platform/cp1251.h"
#include "platform/text_layout.h"

class QFont;
class TForm;

namespace platform {

class WindowFollower;

// What both kinds of Qt peer hold: the widget, once made.
class WidgetHolder {
 public:
  // The widget, or nullptr while it is not made.
  QWidget* widget() const { return widget_.data(); }

 protected:
  ~WidgetHolder() { delete widget_.data(); }
  QPointer<QWidget> widget_;
};

// A control inside the window: its widget of the control's kind.
class ControlPeer : public Peer, public WidgetHolder {
 public:
  ControlPeer(TControl& control, PeerKind kind)
      : control_(control), kind_(kind) {}
  ~ControlPeer() override;

  void Make() override;
  void BoundsChanged() override;
  void VisibleChanged() override;
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void CursorChanged() override;
  void LinesChanged() override;
  void PictureChanged() override;
  void ChildrenMade() override;
  std::optional<std::string> FieldText() const override;
  bool HasFocus() const override;
  void TakeFocus() override;

 private:
  QWidget* MakeWidget(QWidget* parent);
  TControl& control_;
  const PeerKind kind_;
};

// The window: its top-level widget, fitted to the screen and followed when
// the screen changes (window_follow.h).
class FormPeer : public WindowPeer, public WidgetHolder {
 public:
  explicit FormPeer(TForm& form) : form_(form) {}
  ~FormPeer() override;

  void Make() override;
  void BoundsChanged() override;
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void ChildrenMade() override;
  bool HasFocus() const override;
  void TakeFocus() override;

  void Place(bool centred) override;
  void Show() override;
  void Close(bool main_window) override;
  bool Showing() const override;
  int ScreenLeft() const override;
  int ScreenTop() const override;

 private:
  TForm& form_;
  WindowFollower* follower_ = nullptr;  // owned by the widget
};

// The control's widget if it has been made, else nullptr; the form's is
// made with it. The layer itself uses this one.
inline QWidget* native_widget(const TControl& control) {
  if (!control.Parent())
    return static_cast<const FormPeer&>(Lifecycle::peer(control)).widget();
  return static_cast<const ControlPeer&>(Lifecycle::peer(control)).widget();
}
// The control's widget, made now if it is not made yet; the form's comes
// with every widget inside it, as a test that reads or drives the window
// expects to find them.
inline QWidget* widget_of(const TControl& control) {
  if (!control.Parent())
    Lifecycle::build_all(static_cast<const TWinControl&>(control));
  Lifecycle::make(control);
  return native_widget(control);
}

// Brings the window's focus chain (the toolkit's Tab order) up to date
// with the tab order, once new widgets are made in the control's window.
void update_tab_chain(const TControl& control);
// Gives a widget the font and its colour.
void push_font(QWidget* w, const TFont& font);

QFont to_qfont(const TFont& font);
// The faces the window is laid out in that the toolkit cannot draw, even
// with the program's built-in ones registered; empty when all are there.
std::vector<std::string> missing_faces();
QColor to_qcolor(TColor color);

}  // namespace platform
