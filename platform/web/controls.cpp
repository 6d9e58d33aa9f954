// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' settings in the browser: held on the layer objects and
// their peers, and mirrored at once onto each control's element of the page,
// which is made with the control. A picture's pixels go to the page only
// when the control's part is made (see platform/peer_rule.cpp), so a
// picture on a page not yet shown is not decoded before it is needed.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/accessibility.h"
#include "platform/control_description.h"
#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/std_controls.h"
#include "platform/text_layout.h"
#include "platform/web/peer.h"

namespace platform {
namespace {

std::unordered_map<int, TControl*>& bound() {
  static std::unordered_map<int, TControl*> map;
  return map;
}

int next_element() {
  static int next = 0;
  return ++next;  // 0 is no element
}

// The frame's border runs at half its caption's height.
void show_frame_face(const TControl& frame) {
  const LineMetrics line = line_metrics(frame.Font());
  lab_page_frame_caption(frame.peer().element, line.height / 2, line.height,
                         css_color(frame.Color()).c_str());
}

}  // namespace

Peer::Peer(ElementKind element_kind, const TWinControl* parent)
    : element(next_element()), kind(element_kind) {
  lab_page_make(element, parent ? parent->peer().element : 0,
                static_cast<int>(kind));
}

Peer::~Peer() {
  bound().erase(element);
  lab_page_remove(element);
}

TControl* control_of(int element) {
  const auto it = bound().find(element);
  return it == bound().end() ? nullptr : it->second;
}

void bind_element(int element, TControl* control) {
  bound()[element] = control;
}

void show_font(const TControl& control) {
  const TFont& f = control.Font();
  lab_page_font(control.peer().element, css_family(f).c_str(), css_pixels(f),
                f.italic ? 1 : 0, css_color(f.color).c_str());
}

namespace {

std::vector<const TControl*>& undescribed() {
  static std::vector<const TControl*> controls;
  return controls;
}

}  // namespace

// The words the window's tables use, for a test that reads the page:
// written in one go once the next frame is drawn or an event has been
// handled, since a control changes several settings at a time.
void describe_element(const TControl& control) {
  auto& pending = undescribed();
  if (std::find(pending.begin(), pending.end(), &control) != pending.end())
    return;
  if (pending.empty()) lab_page_after_frame();
  pending.push_back(&control);
}

void describe_elements() {
  for (const TControl* control : undescribed()) {
    const int id = control->peer().element;
    if (!control->Parent()) continue;
    set_attribute(id, "data-font", font_description(*control));
    set_attribute(id, "data-look", look_description(*control));
    if (has_text(*control)) set_attribute(id, "data-text", control->Text());
  }
  undescribed().clear();
}

void forget_description(const TControl& control) {
  auto& pending = undescribed();
  pending.erase(std::remove(pending.begin(), pending.end(), &control),
                pending.end());
}

}  // namespace platform

TControl::TControl(TWinControl* parent, const ControlProps& props,
                   std::unique_ptr<platform::Peer> peer)
    : name_(props.name), parent_(parent), peer_(std::move(peer)) {
  TakeAccessible(props);
  platform::bind_element(peer_->element, this);
  platform::set_attribute(peer_->element, "data-name", name_);
}

TControl::~TControl() { platform::forget_description(*this); }

void TControl::ApplyCommon(const ControlProps& props) {
  SetBounds(props.left, props.top, props.width, props.height);
  SetFont(props.font);
  color_ = props.color;
  tab_order_ = props.tab_order;
  SetCursor(props.cursor);
  if (!props.caption.empty()) SetText(props.caption);
  if (props.on_click) OnClick = props.on_click;
  SetVisible(props.visible);
  platform::show_accessible(*this);
}

int TControl::Left() const {
  Settle();
  return peer_->bounds.left;
}
int TControl::Top() const {
  Settle();
  return peer_->bounds.top;
}
int TControl::Width() const {
  Settle();
  return peer_->bounds.width;
}
int TControl::Height() const {
  Settle();
  return peer_->bounds.height;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!parent_) return;  // the form is sized by its outer size
  PrepareWidth(width);
  peer_->bounds = {left, top, width, height};
  lab_page_bounds(peer_->element, left, top, width, height);
}

bool TControl::Visible() const { return peer_->visible; }
void TControl::SetVisible(bool visible) {
  peer_->visible = visible;
  if (parent_)  // the form is shown by the application object
    lab_page_visible(peer_->element, visible ? 1 : 0);
}

std::string TControl::Text() const { return text_; }
void TControl::SetText(const std::string& text) {
  text_ = text;
  lab_page_text(peer_->element, text.c_str());
  if (parent_) {
    platform::describe_element(*this);
    platform::show_accessible(*this);
  }
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  platform::show_font(*this);
  if (parent_) platform::describe_element(*this);
  FontChanged();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  if (peer_->kind == platform::ElementKind::Frame)
    platform::show_frame_face(*this);
  else if (peer_->kind == platform::ElementKind::Window)
    lab_page_background(peer_->element, platform::css_color(color).c_str());
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor == TCursor::HandPoint)
    platform::set_attribute(peer_->element, "data-hand", "1");
  else
    platform::remove_attribute(peer_->element, "data-hand");
  if (parent_) platform::describe_element(*this);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

TWinControl::~TWinControl() {
  // Children go first, last created first, while this element still exists.
  while (!children_.empty()) children_.pop_back();
}

bool TWinControl::Focused() const {
  return lab_page_focused() == peer().element;
}

void TWinControl::SetFocus() {
  EnsureNativePeer();
  lab_page_focus(peer().element);
}

// A page frame: a <div> with an etched border at half its caption's height
// and the caption over it; it clips its content, so at width 0 it shows
// nothing.
TGroupBox::TGroupBox(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props,
                  std::make_unique<platform::Peer>(platform::ElementKind::Frame,
                                                   parent)) {
  ApplyCommon(props);
  platform::show_frame_face(*this);
}

void TGroupBox::MakeNativePeer() {}

TButton::TButton(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props,
                  std::make_unique<platform::Peer>(
                      platform::ElementKind::Button, parent)) {
  ApplyCommon(props);
}

void TButton::MakeNativePeer() {}

TSpeedButton::TSpeedButton(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(
                   platform::ElementKind::SpeedButton, parent)) {
  ApplyCommon(props);
}

void TSpeedButton::MakeNativePeer() {}
void TLabel::MakeNativePeer() {}
void TShape::MakeNativePeer() {}

TLabel::TLabel(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(platform::ElementKind::Label,
                                                parent)),
      auto_size_(props.auto_size),
      word_wrap_(props.word_wrap) {
  ApplyCommon(props);
  // Laid out once, with font and caption both set.
  fit_ready_ = true;
  Fit();
}

// Sets the text into lines (see text_layout.h) measured by the browser in
// the built-in face and, with auto_size, takes their size: a wrapping label
// keeps its width, any label takes the height of its lines.
void TLabel::LayOut() const {
  const TFont& font = Font();
  const auto measure = [&font](std::string_view s) {
    return platform::text_width(font, std::string(s));
  };
  platform::Peer& p = peer();
  p.line = platform::line_metrics(font);
  const platform::LabelLines set = platform::set_label_lines(
      Text(), Width(), word_wrap_, p.line.height, measure, measure);
  p.lines = set.lines;
  if (auto_size_)
    const_cast<TLabel*>(this)->SetBounds(Left(), Top(), set.width, set.height);
  // Each line's top puts its baseline on the line's ascent: the page sets
  // a line box exactly as tall as the face's ascent and descent.
  double metrics[2] = {0, 0};
  lab_page_font_metrics(platform::css_font(font).c_str(), metrics);
  lab_page_clear_lines(p.element);
  const int width = Width();
  const std::vector<double>& widths = set.widths;
  for (std::size_t i = 0; i < p.lines.size(); ++i) {
    const int top = static_cast<int>(i) * p.line.height + p.line.ascent -
                    static_cast<int>(std::lround(metrics[0]));
    // A line that fits only through the wrap allowance is condensed to the
    // label's width, as narrow as the original face set it.
    const double squeeze = widths[i] > width && platform::fits(widths[i], width)
                               ? width / widths[i]
                               : 1.0;
    lab_page_add_line(p.element, p.lines[i].c_str(), top,
                      static_cast<int>(std::lround(metrics[0] + metrics[1])),
                      squeeze);
  }
}

// An entry field: the browser's <input>, with a one-pixel flat border. Its
// typing limit is kept by the page (runtime.js), for typing and pasting
// but not for text the program sets.
TEdit::TEdit(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props,
                  std::make_unique<platform::Peer>(platform::ElementKind::Edit,
                                                   parent)),
      max_length_(props.max_length) {
  ApplyCommon(props);
  if (props.on_key_press) OnKeyPress = props.on_key_press;
  if (max_length_ > 0)
    platform::set_attribute(peer().element, "data-limit",
                            std::to_string(max_length_));
  platform::describe_element(*this);
}

void TEdit::MakeNativePeer() {}

// The field's text is what the pupil typed, read from the page.
std::string TEdit::Text() const {
  char* value = lab_page_value(peer().element);
  std::string text = value ? value : "";
  std::free(value);
  return text;
}

void TEdit::SetText(const std::string& text) {
  KeepText(text);
  lab_page_text(peer().element, text.c_str());
}

TImage::TImage(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(platform::ElementKind::Image,
                                                parent)),
      auto_size_(props.auto_size),
      transparent_(props.transparent) {
  ApplyCommon(props);
  if (props.picture && *props.picture)
    SetPicture(TPicture::BuiltIn(props.picture));
}

// The pixels go to the page once the image is to be shown; the picture
// decodes then if no other image has shown it yet.
void TImage::MakeNativePeer() {
  const DecodedImage* img = picture_.Image();
  if (img)
    lab_page_picture(peer().element, img->argb.data(), img->width, img->height);
  else
    lab_page_picture(peer().element, nullptr, 0, 0);
}

void TImage::SetPicture(const TPicture& picture) {
  picture_.Assign(picture);
  if (auto_size_ && !picture_.Empty())
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  if (HasNativePeer()) MakeNativePeer();
  platform::describe_element(*this);
}

TShape::TShape(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(platform::ElementKind::Shape,
                                                parent)),
      pen_(props.pen),
      filled_(props.filled) {
  ApplyCommon(props);
  lab_page_shape(peer().element, platform::css_color(pen_).c_str(),
                 filled_ ? 1 : 0);
  platform::describe_element(*this);
}
