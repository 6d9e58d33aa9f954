// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' settings, kept on the layer objects and their peers and
// mirrored onto their widgets once these are made (see
// platform/peer_rule.cpp for when). Creation order decides drawing order:
// graphic controls stack in creation order below every windowed sibling.
#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

#include "platform/announcement.h"
#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/peer.h"
#include "platform/qt/widgets.h"
#include "platform/std_controls.h"
#include "platform/text_layout.h"

namespace {

void push_font(QWidget* w, const TFont& font) {
  w->setFont(platform::to_qfont(font));
  QPalette pal = w->palette();
  const QColor c = platform::to_qcolor(font.color);
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::ButtonText, c);
  pal.setColor(QPalette::Text, c);
  w->setPalette(pal);
}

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
  const TControl* first_windowed = nullptr;
  bool after = false;
  for (const auto& sibling : control.Parent()->Controls()) {
    const TControl* s = sibling.get();
    if (s == &control) {
      after = true;
      continue;
    }
    if (!s->HasNativePeer()) continue;
    if (after && s->IsWindowed() == control.IsWindowed()) return s;
    if (s->IsWindowed() && !first_windowed) first_windowed = s;
  }
  return control.IsWindowed() ? nullptr : first_windowed;
}

QWidget* parent_widget(const TControl& control) {
  return platform::native_widget(*control.Parent());
}

// Takes a control's new widget: its name, bounds, font, cursor and caption
// from the control, its accessible interface, and its place among its
// siblings. Shown by `show`, once the kind has set the rest.
void adopt_widget(TControl& control, QWidget* w) {
  platform::Peer& p = control.peer();
  p.set_widget(w);
  w->setObjectName(QString::fromStdString(control.Name()));
  platform::accessible_control_created(control);
  w->setGeometry(p.bounds);
  push_font(w, control.Font());
  push_cursor(w, control.Cursor());
  push_caption(w, control.Text());
  if (const TControl* above = lowest_made_above(control))
    w->stackUnder(platform::native_widget(*above));
}

void show(const TControl& control) {
  platform::native_widget(control)->setVisible(control.peer().visible);
}

}  // namespace

TControl::TControl(TWinControl* parent, const ControlProps& props,
                   std::unique_ptr<platform::Peer> peer)
    : name_(props.name), parent_(parent), peer_(std::move(peer)) {
  TakeAccessible(props);
  // The form's window comes with it; every other widget comes later.
  if (QWidget* w = platform::native_widget(*this)) {
    w->setObjectName(QString::fromStdString(name_));
    platform::accessible_control_created(*this);
  }
}

TControl::~TControl() { platform::accessible_control_destroyed(*this); }

void TControl::ApplyCommon(const ControlProps& props) {
  peer_->bounds = QRect(props.left, props.top, props.width, props.height);
  SetFont(props.font);
  color_ = props.color;
  tab_order_ = props.tab_order;
  SetCursor(props.cursor);
  if (!props.caption.empty()) SetText(props.caption);
  if (props.on_click) OnClick = props.on_click;
  peer_->visible = props.visible;
}

// The form's place and size are its window's; every other control's are
// its own.
int TControl::Left() const {
  Settle();
  return parent_ ? peer_->bounds.x() : platform::native_widget(*this)->x();
}
int TControl::Top() const {
  Settle();
  return parent_ ? peer_->bounds.y() : platform::native_widget(*this)->y();
}
int TControl::Width() const {
  Settle();
  return parent_ ? peer_->bounds.width()
                 : platform::native_widget(*this)->width();
}
int TControl::Height() const {
  Settle();
  return parent_ ? peer_->bounds.height()
                 : platform::native_widget(*this)->height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  PrepareWidth(width);
  platform::set_geometry_telling(*this, QRect(left, top, width, height));
}

bool TControl::Visible() const {
  return parent_ ? peer_->visible : !platform::native_widget(*this)->isHidden();
}
void TControl::SetVisible(bool visible) {
  platform::set_visible_telling(*this, visible);
}

std::string TControl::Text() const { return text_; }
void TControl::SetText(const std::string& text) {
  text_ = text;
  if (QWidget* w = platform::native_widget(*this)) push_caption(w, text);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  QWidget* w = platform::native_widget(*this);
  if (w) push_font(w, font);
  FontChanged();
  if (w) w->update();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  if (QWidget* w = platform::native_widget(*this)) w->update();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (QWidget* w = platform::native_widget(*this)) push_cursor(w, cursor);
}

void TControl::Click() {
  if (!OnClick) return;
  // What the click changes is said, once, when it is done.
  platform::run_announcing(*this, [this] { OnClick(this); });
}

TWinControl::~TWinControl() {
  // Children go first, last created first, while this widget still exists.
  while (!children_.empty()) children_.pop_back();
}

bool TWinControl::Focused() const {
  const QWidget* w = platform::native_widget(*this);
  if (!w) return false;  // never shown, so never focused
  if (const auto* form = dynamic_cast<const platform::FormWidget*>(w))
    return form->holdsFocus();
  return QApplication::focusWidget() == w;
}

void TWinControl::SetFocus() {
  EnsureNativePeer();
  platform::native_widget(*this)->setFocus(Qt::OtherFocusReason);
}

TGroupBox::TGroupBox(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, std::make_unique<platform::Peer>()) {
  ApplyCommon(props);
}

void TGroupBox::MakeNativePeer() {
  QWidget* w = new platform::GroupBoxWidget(this, parent_widget(*this));
  adopt_widget(*this, w);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, platform::to_qcolor(Color()));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  show(*this);
}

TButton::TButton(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, std::make_unique<platform::Peer>()) {
  ApplyCommon(props);
}

void TButton::MakeNativePeer() {
  adopt_widget(*this,
               new platform::ButtonWidget(this, parent_widget(*this), true));
  show(*this);
}

TSpeedButton::TSpeedButton(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()) {
  ApplyCommon(props);
}

void TSpeedButton::MakeNativePeer() {
  adopt_widget(*this,
               new platform::ButtonWidget(this, parent_widget(*this), false));
  show(*this);
}

TLabel::TLabel(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()),
      auto_size_(props.auto_size),
      word_wrap_(props.word_wrap) {
  ApplyCommon(props);
  // Laid out once, with font and caption both set.
  fit_ready_ = true;
  Fit();
}

void TLabel::MakeNativePeer() {
  auto* w = new platform::LabelWidget(this, parent_widget(*this));
  adopt_widget(*this, w);
  const platform::Peer& p = peer();
  w->setLines(p.lines, p.line_height, p.ascent);
  show(*this);
}

// Sets the text into lines (see text_layout.h) and, with auto_size, takes
// their size: a wrapping label keeps its width, any label takes the height
// of its lines in the original face's line height.
void TLabel::LayOut() const {
  const QFontMetricsF fm(platform::to_qfont(Font()));
  const auto measure = [&fm](std::string_view s) {
    return fm.horizontalAdvance(
        QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
  };
  const platform::LineMetrics line = platform::line_metrics(Font());
  const platform::LabelLines set = platform::set_label_lines(
      Text(), Width(), word_wrap_, line.height, measure, measure);
  QStringList qlines;
  for (const auto& text : set.lines) qlines << QString::fromStdString(text);
  platform::Peer& p = peer();
  p.lines = qlines;
  p.line_height = line.height;
  p.ascent = line.ascent;
  auto* w = static_cast<platform::LabelWidget*>(platform::native_widget(*this));
  if (w) w->setLines(qlines, line.height, line.ascent);
  if (!auto_size_) return;
  p.bounds.setSize(QSize(set.width, set.height));
  if (w) w->resize(set.width, set.height);
}

TEdit::TEdit(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, std::make_unique<platform::Peer>()),
      max_length_(props.max_length) {
  ApplyCommon(props);
  if (props.on_key_press) OnKeyPress = props.on_key_press;
}

void TEdit::MakeNativePeer() {
  auto* w = new platform::EditWidget(this, parent_widget(*this));
  adopt_widget(*this, w);
  w->setText(QString::fromStdString(TControl::Text()));
  show(*this);
}

// Once the field is made, its text is what the pupil typed; before that,
// the text last set.
std::string TEdit::Text() const {
  if (const auto* w =
          static_cast<const QLineEdit*>(platform::native_widget(*this)))
    return w->text().toStdString();
  return TControl::Text();
}

void TEdit::SetText(const std::string& text) {
  KeepText(text);
  if (auto* w = static_cast<QLineEdit*>(platform::native_widget(*this)))
    w->setText(QString::fromStdString(text));
}

TImage::TImage(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()),
      auto_size_(props.auto_size),
      transparent_(props.transparent) {
  ApplyCommon(props);
  if (props.picture && *props.picture)
    SetPicture(TPicture::BuiltIn(props.picture));
}

void TImage::MakeNativePeer() {
  auto* w = new platform::ImageWidget(this, parent_widget(*this));
  adopt_widget(*this, w);
  w->setPicture(picture_);
  show(*this);
}

void TImage::SetPicture(const TPicture& picture) {
  picture_.Assign(picture);
  auto* w = static_cast<platform::ImageWidget*>(platform::native_widget(*this));
  if (w) w->setPicture(picture_);
  if (auto_size_ && !picture_.Empty()) {
    peer().bounds.setSize(QSize(picture_.Width(), picture_.Height()));
    if (w) w->resize(picture_.Width(), picture_.Height());
  }
}

TShape::TShape(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()),
      pen_(props.pen),
      filled_(props.filled) {
  ApplyCommon(props);
}

void TShape::MakeNativePeer() {
  adopt_widget(*this, new platform::ShapeWidget(this, parent_widget(*this)));
  show(*this);
}
