// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' peers on Qt: each makes its control's widget from the
// settings the layer object holds, once the rule in platform/peer_rule.cpp
// says so, and mirrors each later change onto it. Creation order decides
// drawing order: graphic controls stack in creation order below every
// windowed sibling.
#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

#include "platform/backend/lifecycle.h"
#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/peer.h"
#include "platform/qt/widgets.h"
#include "platform/std_controls.h"
#include "platform/text_layout.h"

void platform::push_font(QWidget* w, const TFont& font) {
  w->setFont(platform::to_qfont(font));
  QPalette pal = w->palette();
  const QColor c = platform::to_qcolor(font.color);
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::ButtonText, c);
  pal.setColor(QPalette::Text, c);
  w->setPalette(pal);
}

namespace {

void push_cursor(QWidget* w, TCursor cursor) {
  if (cursor == TCursor::HandPoint)
    w->setCursor(Qt::PointingHandCursor);
  else
    w->unsetCursor();
}

void push_caption(QWidget* w, const std::string& text) {
  const QString q = QString::fromStdString(text);
  if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(q);
  if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(q);
}

// Of the siblings whose widgets are made, the lowest one that stacks above
// this control: graphic controls stack in creation order below every
// windowed one, windowed ones in creation order. nullptr: it goes on top.
// A widget made after its siblings thus takes the place (and, as the
// toolkit keeps its children in stacking order, the place in the
// accessible tree) it would have had if made with its control.
const TControl* lowest_made_above(const TControl& control) {
  if (const TControl* next = platform::made_sibling_after(control, true))
    return next;
  if (control.IsWindowed()) return nullptr;
  for (const auto& sibling : control.Parent()->Controls())
    if (sibling->IsWindowed() && platform::Lifecycle::made(*sibling))
      return sibling.get();
  return nullptr;
}

// Takes a control's new widget: its name, bounds, font, cursor and caption
// from the control, its accessible interface, and its place among its
// siblings. Shown by the caller, once the kind has set the rest.
void adopt_widget(const TControl& control, QWidget* w) {
  w->setObjectName(QString::fromStdString(control.Name()));
  platform::accessible_control_created(const_cast<TControl&>(control));
  const platform::Bounds& b = platform::Lifecycle::held_bounds(control);
  w->setGeometry(b.left, b.top, b.width, b.height);
  platform::push_font(w, control.Font());
  push_cursor(w, control.Cursor());
  push_caption(w, control.Text());
  if (const TControl* above = lowest_made_above(control))
    w->stackUnder(platform::native_widget(*above));
}

QStringList qt_lines(const TLabel& label) {
  QStringList lines;
  for (const auto& text : label.Lines()) lines << QString::fromStdString(text);
  return lines;
}

void show_lines(QWidget* w, const TLabel& label) {
  const platform::LineMetrics cell = label.LineCell();
  static_cast<platform::LabelWidget*>(w)->setLines(qt_lines(label), cell.height,
                                                   cell.ascent);
}

}  // namespace

namespace platform {

ControlPeer::~ControlPeer() { accessible_control_destroyed(control_); }

QWidget* ControlPeer::MakeWidget(QWidget* parent) {
  TControl* c = &control_;
  switch (kind_) {
    case PeerKind::Frame: {
      auto* w = new GroupBoxWidget(static_cast<TGroupBox*>(c), parent);
      QPalette pal = w->palette();
      pal.setColor(QPalette::Window, to_qcolor(c->Color()));
      w->setPalette(pal);
      w->setAutoFillBackground(true);
      return w;
    }
    case PeerKind::Button:
      return new ButtonWidget(c, parent, true);
    case PeerKind::SpeedButton:
      return new ButtonWidget(c, parent, false);
    case PeerKind::Label:
      return new LabelWidget(static_cast<TLabel*>(c), parent);
    case PeerKind::Edit:
      return new EditWidget(static_cast<TEdit*>(c), parent);
    case PeerKind::Image:
      return new ImageWidget(static_cast<TImage*>(c), parent);
    case PeerKind::Shape:
      return new ShapeWidget(static_cast<TShape*>(c), parent);
    case PeerKind::Window:
      break;
  }
  return nullptr;
}

void ControlPeer::Make() {
  QWidget* w = MakeWidget(native_widget(*control_.Parent()));
  widget_ = w;
  adopt_widget(control_, w);
  if (kind_ == PeerKind::Label)
    show_lines(w, static_cast<const TLabel&>(control_));
  else if (kind_ == PeerKind::Edit)
    static_cast<QLineEdit*>(w)->setText(
        QString::fromStdString(control_.TControl::Text()));
  else if (kind_ == PeerKind::Image)
    static_cast<ImageWidget*>(w)->setPicture(
        static_cast<const TImage&>(control_).Picture());
  w->setVisible(control_.Visible());
}

void ControlPeer::BoundsChanged() {
  const Bounds& b = Lifecycle::held_bounds(control_);
  if (QWidget* w = widget()) w->setGeometry(b.left, b.top, b.width, b.height);
}

void ControlPeer::VisibleChanged() {
  if (QWidget* w = widget()) w->setVisible(control_.Visible());
}

void ControlPeer::TextChanged() {
  QWidget* w = widget();
  if (!w) return;
  if (kind_ == PeerKind::Edit)
    static_cast<QLineEdit*>(w)->setText(
        QString::fromStdString(control_.TControl::Text()));
  else
    push_caption(w, control_.Text());
}

void ControlPeer::FontChanged() {
  if (QWidget* w = widget()) {
    push_font(w, control_.Font());
    w->update();
  }
}

void ControlPeer::ColorChanged() {
  if (QWidget* w = widget()) w->update();
}

void ControlPeer::CursorChanged() {
  if (QWidget* w = widget()) push_cursor(w, control_.Cursor());
}

void ControlPeer::LinesChanged() {
  if (QWidget* w = widget())
    show_lines(w, static_cast<const TLabel&>(control_));
}

void ControlPeer::PictureChanged() {
  if (QWidget* w = widget())
    static_cast<ImageWidget*>(w)->setPicture(
        static_cast<const TImage&>(control_).Picture());
}

void ControlPeer::ChildrenMade() { update_tab_chain(control_); }

std::optional<std::string> ControlPeer::FieldText() const {
  if (kind_ != PeerKind::Edit || !widget()) return std::nullopt;
  return static_cast<const QLineEdit*>(widget())->text().toStdString();
}

bool ControlPeer::HasFocus() const {
  return widget() && QApplication::focusWidget() == widget();
}

void ControlPeer::TakeFocus() {
  if (QWidget* w = widget()) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
