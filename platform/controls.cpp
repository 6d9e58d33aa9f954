// SPDX-License-Identifier: GPL-3.0-or-later
// Every member of the controls, written once for every backend: the
// settings are held here and each change is handed to the control's peer
// (platform/backend/peer.h), which mirrors it onto its toolkit part once
// that is made. Here too: moving one edge, changing only the font's
// colour, finding a control by name, a label setting its lines whenever
// its text or font changes, the order Tab walks a parent's windowed
// children in, and an image taking another's picture.
// The window and the application object are in platform/forms.cpp.
#include <algorithm>
#include <climits>

#include "platform/announcement.h"
#include "platform/backend/backend.h"
#include "platform/ext_controls.h"
#include "platform/face_metrics.h"
#include "platform/forms.h"
#include "platform/std_controls.h"
#include "platform/tab_order.h"

TControl::TControl(TWinControl* parent, const ControlProps& props,
                   platform::PeerKind kind)
    : name_(props.name),
      parent_(parent),
      peer_(platform::backend().make_peer(*this, kind)) {
  TakeAccessible(props);
}

// The peer goes first (it is the last member), while every setting is
// still there for it to read.
TControl::~TControl() = default;

// Through the setters, so each setting reaches the peer as the program's
// own changes do; the caption only where the row gives one.
void TControl::ApplyCommon(const ControlProps& props) {
  SetBounds(props.left, props.top, props.width, props.height);
  SetFont(props.font);
  color_ = props.color;
  tab_order_ = props.tab_order;
  SetCursor(props.cursor);
  if (!props.caption.empty()) SetText(props.caption);
  if (props.on_click) OnClick = props.on_click;
  SetVisible(props.visible);
}

int TControl::Left() const {
  return parent_ ? bounds_.left
                 : static_cast<const TForm*>(this)->Window().ScreenLeft();
}
int TControl::Top() const {
  return parent_ ? bounds_.top
                 : static_cast<const TForm*>(this)->Window().ScreenTop();
}
int TControl::Width() const { return bounds_.width; }
int TControl::Height() const { return bounds_.height; }

void TControl::ChangeShowing(const std::function<void()>& change,
                             bool visibility) {
  platform::backend().change_showing(*this, change, visibility);
}

// The form is sized by its outer size (TForm::SetOuterSize).
void TControl::SetBounds(int left, int top, int width, int height) {
  if (!parent_) return;
  PrepareWidth(width);
  ChangeShowing(
      [&] {
        bounds_ = {left, top, width, height};
        peer_->BoundsChanged();
      },
      false);
}

// The form is shown and closed by the application object.
bool TControl::Visible() const {
  return parent_ ? visible_
                 : static_cast<const TForm*>(this)->Window().Showing();
}
void TControl::SetVisible(bool visible) {
  if (!parent_) return;
  ChangeShowing(
      [&] {
        visible_ = visible;
        peer_->VisibleChanged();
      },
      true);
}

void TControl::SetText(const std::string& text) {
  text_ = text;
  peer_->TextChanged();
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  peer_->FontChanged();
  FontChanged();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  peer_->ColorChanged();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  peer_->CursorChanged();
}

void TControl::Click() {
  if (!OnClick) return;
  // What the click changes is said, once, when it is done.
  platform::run_announcing(*this, [this] { OnClick(this); });
}

TWinControl::~TWinControl() {
  // Children go first, last created first, while this one's part exists.
  while (!children_.empty()) children_.pop_back();
}

// Without its toolkit part a control was never shown, so never focused.
bool TWinControl::Focused() const {
  return HasNativePeer() && peer().HasFocus();
}

void TWinControl::SetFocus() {
  EnsureNativePeer();
  peer().TakeFocus();
}

TGroupBox::TGroupBox(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, platform::PeerKind::Frame) {
  ApplyCommon(props);
}

TButton::TButton(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, platform::PeerKind::Button) {
  ApplyCommon(props);
}

TSpeedButton::TSpeedButton(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, platform::PeerKind::SpeedButton) {
  ApplyCommon(props);
}

TLabel::TLabel(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, platform::PeerKind::Label),
      auto_size_(props.auto_size),
      word_wrap_(props.word_wrap) {
  ApplyCommon(props);
  // Laid out once, with font and caption both set.
  laid_out_ = true;
  LayOut();
}

// Sets the text into lines (see text_layout.h), measured in the built-in
// faces' own tables (face_metrics.h), so every backend and every browser
// gets the same lines, and, with auto_size, takes their size: a wrapping
// label keeps its width, any label takes the height of its lines.
void TLabel::LayOut() {
  const TFont& font = Font();
  const auto measure = [&](std::string_view s) {
    return platform::face_text_width(font, s);
  };
  line_ = platform::face_line_metrics(font);
  const platform::LabelLines set = platform::set_label_lines(
      Text(), Width(), word_wrap_, line_.height, measure, measure);
  lines_ = set.lines;
  widths_ = set.widths;
  if (auto_size_) SetBounds(Left(), Top(), set.width, set.height);
  peer().LinesChanged();
}

TEdit::TEdit(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, platform::PeerKind::Edit),
      max_length_(props.max_length) {
  ApplyCommon(props);
  if (props.on_key_press) OnKeyPress = props.on_key_press;
}

std::string TEdit::Text() const {
  if (auto typed = peer().FieldText()) return *std::move(typed);
  return TControl::Text();
}

TImage::TImage(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, platform::PeerKind::Image),
      auto_size_(props.auto_size),
      transparent_(props.transparent) {
  ApplyCommon(props);
  if (props.picture && *props.picture)
    SetPicture(TPicture::BuiltIn(props.picture));
}

void TImage::SetPicture(const TPicture& picture) {
  picture_.Assign(picture);
  if (auto_size_ && !picture_.Empty())
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  peer().PictureChanged();
}

// Making a picture's element decodes its pixels, if not decoded yet: about
// as long, for every ten thousand pixels, as making a control.
int TImage::BuildParts() const {
  constexpr int kPixelsPerPart = 10000;
  if (picture_.Empty() || picture_.Decoded()) return 1;
  return 1 + picture_.Width() * picture_.Height() / kPixelsPerPart;
}

TShape::TShape(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, platform::PeerKind::Shape),
      pen_(props.pen),
      filled_(props.filled) {
  ApplyCommon(props);
}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) {
  SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
  SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetFontColor(TColor color) {
  TFont f = font_;
  f.color = color;
  SetFont(f);
}

TControl* TWinControl::FindControl(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child.get();
    if (auto* win = dynamic_cast<TWinControl*>(child.get()))
      if (TControl* found = win->FindControl(name)) return found;
  }
  return nullptr;
}

void TLabel::SetText(const std::string& text) {
  TControl::SetText(text);
  if (laid_out_) LayOut();
}

void TLabel::FontChanged() {
  if (laid_out_) LayOut();
}

std::vector<const TWinControl*> platform::windowed_in_tab_order(
    const TWinControl& parent) {
  std::vector<const TWinControl*> windowed;
  for (const auto& child : parent.Controls())
    if (auto* win = dynamic_cast<const TWinControl*>(child.get()))
      windowed.push_back(win);
  const auto rank = [](const TWinControl* c) {
    return c->TabOrder() < 0 ? INT_MAX : c->TabOrder();
  };
  std::stable_sort(windowed.begin(), windowed.end(),
                   [&](const TWinControl* a, const TWinControl* b) {
                     return rank(a) < rank(b);
                   });
  return windowed;
}

void TImage::CopyPictureFrom(const TImage& source) {
  SetPicture(source.Picture());
}
