// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' settings, kept on the layer objects and mirrored onto their
// widgets. Creation order decides drawing order: graphic controls stack in
// creation order below every windowed sibling.
#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

#include "platform/ext_controls.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/peer.h"
#include "platform/qt/widgets.h"
#include "platform/std_controls.h"
#include "platform/text_layout.h"

TControl::TControl(TWinControl* parent, const ControlProps& props,
                   std::unique_ptr<platform::Peer> peer)
    : name_(props.name), parent_(parent), peer_(std::move(peer)) {
  TakeAccessible(props);
  platform::widget_of(*this)->setObjectName(QString::fromStdString(name_));
  platform::accessible_control_created(*this);
}

TControl::~TControl() { platform::accessible_control_destroyed(*this); }

void TControl::ApplyCommon(const ControlProps& props) {
  QWidget* w = platform::widget_of(*this);
  w->setGeometry(props.left, props.top, props.width, props.height);
  SetFont(props.font);
  color_ = props.color;
  tab_order_ = props.tab_order;
  SetCursor(props.cursor);
  if (!props.caption.empty()) SetText(props.caption);
  if (props.on_click) OnClick = props.on_click;
  w->setVisible(props.visible);
}

int TControl::Left() const {
  Settle();
  return platform::widget_of(*this)->x();
}
int TControl::Top() const {
  Settle();
  return platform::widget_of(*this)->y();
}
int TControl::Width() const {
  Settle();
  return platform::widget_of(*this)->width();
}
int TControl::Height() const {
  Settle();
  return platform::widget_of(*this)->height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // A frame that widens from 0 has its content settled before it shows.
  if (platform::widget_of(*this)->width() == 0 && width > 0)
    if (const auto* win = dynamic_cast<const TWinControl*>(this))
      win->SettleContent();
  platform::set_geometry_telling(*this, QRect(left, top, width, height));
}

bool TControl::Visible() const {
  return !platform::widget_of(*this)->isHidden();
}
void TControl::SetVisible(bool visible) {
  platform::set_visible_telling(*this, visible);
}

std::string TControl::Text() const { return text_; }
void TControl::SetText(const std::string& text) {
  text_ = text;
  QWidget* w = platform::widget_of(*this);
  const QString q = QString::fromStdString(text);
  if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(q);
  if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(q);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  QWidget* w = platform::widget_of(*this);
  w->setFont(platform::to_qfont(font));
  QPalette pal = w->palette();
  const QColor c = platform::to_qcolor(font.color);
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::ButtonText, c);
  pal.setColor(QPalette::Text, c);
  w->setPalette(pal);
  FontChanged();
  w->update();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  platform::widget_of(*this)->update();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  QWidget* w = platform::widget_of(*this);
  if (cursor == TCursor::HandPoint)
    w->setCursor(Qt::PointingHandCursor);
  else
    w->unsetCursor();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

TWinControl::~TWinControl() {
  // Children go first, last created first, while this widget still exists.
  while (!children_.empty()) children_.pop_back();
}

void TWinControl::Adopt(std::unique_ptr<TControl> child) {
  if (!child->IsWindowed()) {
    for (const auto& sibling : children_) {
      if (sibling->IsWindowed()) {
        platform::widget_of(*child)->stackUnder(platform::widget_of(*sibling));
        break;
      }
    }
  }
  children_.push_back(std::move(child));
}

void TWinControl::SettleContent(bool shown_only) const {
  for (const auto& child : children_) {
    const auto* win = dynamic_cast<const TWinControl*>(child.get());
    if (shown_only && win && win->Width() == 0) continue;
    child->Settle();
    if (win) win->SettleContent(shown_only);
  }
}

bool TWinControl::Focused() const {
  const QWidget* w = platform::widget_of(*this);
  if (const auto* form = dynamic_cast<const platform::FormWidget*>(w))
    return form->holdsFocus();
  return QApplication::focusWidget() == w;
}

void TWinControl::SetFocus() {
  platform::widget_of(*this)->setFocus(Qt::OtherFocusReason);
}

TGroupBox::TGroupBox(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props,
                  std::make_unique<platform::Peer>(new platform::GroupBoxWidget(
                      this, platform::parent_widget(parent)))) {
  ApplyCommon(props);
  QWidget* w = platform::widget_of(*this);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, platform::to_qcolor(props.color));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

TButton::TButton(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props,
                  std::make_unique<platform::Peer>(new platform::ButtonWidget(
                      this, platform::parent_widget(parent), true))) {
  ApplyCommon(props);
}

TSpeedButton::TSpeedButton(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(new platform::ButtonWidget(
                   this, platform::parent_widget(parent), false))) {
  ApplyCommon(props);
}

TLabel::TLabel(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(new platform::LabelWidget(
                   this, platform::parent_widget(parent)))),
      auto_size_(props.auto_size),
      word_wrap_(props.word_wrap) {
  ApplyCommon(props);
  // Laid out once, with font and caption both set.
  fit_ready_ = true;
  Fit();
}

void TLabel::Settle() const {
  if (!fit_pending_) return;
  fit_pending_ = false;
  LayOut();
}

// Lays the label out now if the pupil could see it, else when it settles:
// before the window is first shown, or while its page is 0 wide.
void TLabel::Fit() const {
  if (!fit_ready_) return;
  bool hidden = !platform::widget_of(*this)->window()->isVisible();
  for (const TWinControl* p = Parent(); p && !hidden; p = p->Parent())
    hidden = p->Width() == 0;
  fit_pending_ = hidden;
  if (!hidden) LayOut();
}

// Sets the text into lines (see text_layout.h) and, with auto_size, takes
// their size: a wrapping label keeps its width, any label takes the height
// of its lines in the original face's line height.
void TLabel::LayOut() const {
  auto* w = static_cast<platform::LabelWidget*>(platform::widget_of(*this));
  const QFontMetricsF fm(w->font());
  const auto measure = [&fm](std::string_view s) {
    return fm.horizontalAdvance(
        QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
  };
  const std::vector<std::string> lines =
      word_wrap_ ? platform::wrap_text(Text(), Width(), measure)
                 : platform::split_lines(Text());
  QStringList qlines;
  double widest = 0;
  for (const auto& line : lines) {
    qlines << QString::fromStdString(line);
    widest = std::max(widest, measure(line));
  }
  const platform::LineMetrics line = platform::line_metrics(Font());
  w->setLines(qlines, line.height, line.ascent);
  if (!auto_size_) return;
  const int height = line.height * static_cast<int>(lines.size());
  const int width =
      word_wrap_ ? Width() : static_cast<int>(std::ceil(widest - 1e-6));
  w->resize(width, height);
}

TEdit::TEdit(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props,
                  std::make_unique<platform::Peer>(new platform::EditWidget(
                      this, platform::parent_widget(parent)))),
      max_length_(props.max_length) {
  ApplyCommon(props);
  if (props.on_key_press) OnKeyPress = props.on_key_press;
}

std::string TEdit::Text() const {
  return static_cast<QLineEdit*>(platform::widget_of(*this))
      ->text()
      .toStdString();
}

void TEdit::SetText(const std::string& text) {
  static_cast<QLineEdit*>(platform::widget_of(*this))
      ->setText(QString::fromStdString(text));
}

TImage::TImage(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(new platform::ImageWidget(
                   this, platform::parent_widget(parent)))),
      auto_size_(props.auto_size),
      transparent_(props.transparent) {
  ApplyCommon(props);
  if (props.picture && *props.picture)
    SetPicture(TPicture::BuiltIn(props.picture));
}

void TImage::SetPicture(const TPicture& picture) {
  picture_.Assign(picture);
  auto* w = static_cast<platform::ImageWidget*>(platform::widget_of(*this));
  w->setPicture(picture_);
  if (auto_size_ && !picture_.Empty())
    w->resize(picture_.Width(), picture_.Height());
}

TShape::TShape(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(new platform::ShapeWidget(
                   this, platform::parent_widget(parent)))),
      pen_(props.pen),
      filled_(props.filled) {
  ApplyCommon(props);
}
