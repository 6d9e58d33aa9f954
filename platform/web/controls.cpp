// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' settings in the browser: held on the layer objects and
// their peers, and mirrored onto each control's element of the page once
// it is made. An element is made when the rule in platform/peer_rule.cpp
// says the control's part is made (what the window shows when it is
// shown, a page when it widens, the rest right after the first frame),
// in its place among its siblings' elements, and takes every setting held
// so far: so the first frame has only what it shows to build, and a
// picture on a page not yet shown is not decoded before it is needed.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/accessibility.h"
#include "platform/announcement.h"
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

// The colours a control's element is given: a frame's face, the window's
// background.
void show_colors(const TControl& control) {
  const Peer& p = control.peer();
  if (p.kind == ElementKind::Frame)
    show_frame_face(control);
  else if (p.kind == ElementKind::Window)
    lab_page_background(p.element, css_color(control.Color()).c_str());
}

void show_cursor(const TControl& control) {
  if (control.Cursor() == TCursor::HandPoint)
    set_attribute(control.peer().element, "data-hand", "1");
  else
    remove_attribute(control.peer().element, "data-hand");
}

void show_picture(const TImage& image) {
  const DecodedImage* img = image.Picture().Image();
  if (img)
    lab_page_picture(image.peer().element, img->argb.data(), img->width,
                     img->height);
  else
    lab_page_picture(image.peer().element, nullptr, 0, 0);
}

// A label's lines, each at its own top with its baseline on the line's
// ascent: the page sets a line box exactly as tall as the face's ascent
// and descent. A line that fits only through the wrap allowance is
// condensed to the label's width, as narrow as the original face set it.
void show_lines(const TLabel& label) {
  const Peer& p = label.peer();
  double metrics[2] = {0, 0};
  lab_page_font_metrics(css_font(label.Font()).c_str(), metrics);
  lab_page_clear_lines(p.element);
  const int width = p.bounds.width;
  for (std::size_t i = 0; i < p.lines.size(); ++i) {
    const int top = static_cast<int>(i) * p.line.height + p.line.ascent -
                    static_cast<int>(std::lround(metrics[0]));
    const double w = p.widths[i];
    const double squeeze = w > width && fits(w, width) ? width / w : 1.0;
    lab_page_add_line(p.element, p.lines[i].c_str(), top,
                      static_cast<int>(std::lround(metrics[0] + metrics[1])),
                      squeeze);
  }
}

// The element of the first sibling after the control, in creation order,
// that has one: the new element goes before it.
int next_made_sibling(const TControl& control) {
  bool past = false;
  for (const auto& sibling : control.Parent()->Controls()) {
    if (sibling.get() == &control)
      past = true;
    else if (past && sibling->peer().made)
      return sibling->peer().element;
  }
  return 0;
}

// Every setting held so far, handed to the control's new element.
void show_settings(const TControl& control) {
  const Peer& p = control.peer();
  const int id = p.element;
  set_attribute(id, "data-name", control.Name());
  if (control.Parent()) {
    lab_page_bounds(id, p.bounds.left, p.bounds.top, p.bounds.width,
                    p.bounds.height);
    lab_page_visible(id, p.visible ? 1 : 0);
  }
  show_font(control);
  show_colors(control);
  show_cursor(control);
  const std::string& text = control.TControl::Text();  // an edit's as set
  if (!text.empty()) lab_page_text(id, text.c_str());
  if (const auto* shape = dynamic_cast<const TShape*>(&control))
    lab_page_shape(id, css_color(shape->Pen()).c_str(),
                   shape->Filled() ? 1 : 0);
  if (const auto* edit = dynamic_cast<const TEdit*>(&control);
      edit && edit->MaxLength() > 0)
    set_attribute(id, "data-limit", std::to_string(edit->MaxLength()));
  if (const auto* label = dynamic_cast<const TLabel*>(&control))
    show_lines(*label);
  if (const auto* image = dynamic_cast<const TImage*>(&control))
    show_picture(*image);
  show_accessible(control);
  describe_element(control);
}

}  // namespace

Peer::Peer(ElementKind element_kind)
    : element(next_element()), kind(element_kind) {}

Peer::~Peer() {
  bound().erase(element);
  if (made) lab_page_remove(element);
}

void make_element(const TControl& control) {
  Peer& p = control.peer();
  if (p.made) return;
  p.made = true;
  const TWinControl* parent = control.Parent();
  lab_page_make(p.element, parent ? parent->peer().element : 0,
                static_cast<int>(p.kind),
                parent ? next_made_sibling(control) : 0);
  show_settings(control);
}

TControl* control_of(int element) {
  const auto it = bound().find(element);
  return it == bound().end() ? nullptr : it->second;
}

void bind_element(int element, TControl* control) {
  bound()[element] = control;
}

void show_font(const TControl& control) {
  if (!control.peer().made) return;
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
// handled, since a control changes several settings at a time. A control
// without its element yet is described when it is made.
void describe_element(const TControl& control) {
  if (!control.Parent() || !control.peer().made) return;
  auto& pending = undescribed();
  if (std::find(pending.begin(), pending.end(), &control) != pending.end())
    return;
  if (pending.empty()) lab_page_after_frame();
  pending.push_back(&control);
}

void describe_elements() {
  for (const TControl* control : undescribed()) {
    const int id = control->peer().element;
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
  if (peer_->made) lab_page_bounds(peer_->element, left, top, width, height);
}

bool TControl::Visible() const { return peer_->visible; }
void TControl::SetVisible(bool visible) {
  peer_->visible = visible;
  if (parent_ && peer_->made)  // the form is shown by the application object
    lab_page_visible(peer_->element, visible ? 1 : 0);
}

std::string TControl::Text() const { return text_; }
void TControl::SetText(const std::string& text) {
  text_ = text;
  if (peer_->made) lab_page_text(peer_->element, text.c_str());
  platform::describe_element(*this);
  if (parent_) platform::show_accessible(*this);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  platform::show_font(*this);
  platform::describe_element(*this);
  FontChanged();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  if (peer_->made) platform::show_colors(*this);
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (peer_->made) platform::show_cursor(*this);
  platform::describe_element(*this);
}

void TControl::Click() {
  if (!OnClick) return;
  // What the click changes is said, once, when it is done.
  platform::run_announcing(*this, [this] { OnClick(this); });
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
    : TWinControl(
          parent, props,
          std::make_unique<platform::Peer>(platform::ElementKind::Frame)) {
  ApplyCommon(props);
}

void TGroupBox::MakeNativePeer() { platform::make_element(*this); }

TButton::TButton(TWinControl* parent, const ControlProps& props)
    : TWinControl(
          parent, props,
          std::make_unique<platform::Peer>(platform::ElementKind::Button)) {
  ApplyCommon(props);
}

void TButton::MakeNativePeer() { platform::make_element(*this); }

TSpeedButton::TSpeedButton(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(
                   platform::ElementKind::SpeedButton)) {
  ApplyCommon(props);
}

void TSpeedButton::MakeNativePeer() { platform::make_element(*this); }
void TLabel::MakeNativePeer() { platform::make_element(*this); }
void TShape::MakeNativePeer() { platform::make_element(*this); }

TLabel::TLabel(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(platform::ElementKind::Label)),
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
  p.widths = set.widths;
  if (auto_size_)
    const_cast<TLabel*>(this)->SetBounds(Left(), Top(), set.width, set.height);
  if (p.made) platform::show_lines(*this);
}

// An entry field: the browser's <input>, with a one-pixel flat border. Its
// typing limit is kept by the page (fields.js), for typing and pasting
// but not for text the program sets.
TEdit::TEdit(TWinControl* parent, const ControlProps& props)
    : TWinControl(
          parent, props,
          std::make_unique<platform::Peer>(platform::ElementKind::Edit)),
      max_length_(props.max_length) {
  ApplyCommon(props);
  if (props.on_key_press) OnKeyPress = props.on_key_press;
}

void TEdit::MakeNativePeer() { platform::make_element(*this); }

// Once the field is in the page, its text is what the pupil typed; before
// that, the text last set.
std::string TEdit::Text() const {
  if (!peer().made) return TControl::Text();
  char* value = lab_page_value(peer().element);
  std::string text = value ? value : "";
  std::free(value);
  return text;
}

void TEdit::SetText(const std::string& text) {
  KeepText(text);
  if (peer().made) lab_page_text(peer().element, text.c_str());
  platform::describe_element(*this);
}

TImage::TImage(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(platform::ElementKind::Image)),
      auto_size_(props.auto_size),
      transparent_(props.transparent) {
  ApplyCommon(props);
  if (props.picture && *props.picture)
    SetPicture(TPicture::BuiltIn(props.picture));
}

// The pixels go to the page once the image is to be shown; the picture
// decodes then if no other image has shown it yet.
void TImage::MakeNativePeer() { platform::make_element(*this); }

void TImage::SetPicture(const TPicture& picture) {
  picture_.Assign(picture);
  if (auto_size_ && !picture_.Empty())
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  if (peer().made) platform::show_picture(*this);
  platform::describe_element(*this);
}

TShape::TShape(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props,
               std::make_unique<platform::Peer>(platform::ElementKind::Shape)),
      pen_(props.pen),
      filled_(props.filled) {
  ApplyCommon(props);
}
