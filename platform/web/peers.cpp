// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' peers in the browser: each control inside the window is
// an element of the page, made when the rule in platform/peer_rule.cpp
// says the control's part is made (what the window shows when it is
// shown, a page when it widens, the rest right after the first frame), in
// its place among its siblings' elements, and handed every setting the
// layer holds so far: so the first frame has only what it shows to build,
// and a picture on a page not yet shown is not decoded before it is
// needed. From then on each change the layer tells of goes to the
// element. Here too: the numbers that tie elements to controls, and the
// words a layout test reads on them. The window's peer is in forms.cpp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/backend/lifecycle.h"
#include "platform/control_description.h"
#include "platform/ext_controls.h"
#include "platform/frame_face.h"
#include "platform/std_controls.h"
#include "platform/text_layout.h"
#include "platform/web/peer.h"

namespace platform {
namespace {

// The page's name for each kind of element (elements.js, Lab.make): the
// page goes by these names, not by the layer's numbering of the kinds.
const char* page_kind(PeerKind kind) {
  switch (kind) {
    case PeerKind::Window:
      return "window";
    case PeerKind::Frame:
      return "frame";
    case PeerKind::Button:
      return "button";
    case PeerKind::SpeedButton:
      return "speed";
    case PeerKind::Label:
      return "label";
    case PeerKind::Edit:
      return "edit";
    case PeerKind::Image:
      return "image";
    case PeerKind::Shape:
      return "shape";
  }
  return "";
}

std::unordered_map<int, TControl*>& bound() {
  static std::unordered_map<int, TControl*> map;
  return map;
}

int next_element() {
  static int next = 0;
  return ++next;  // 0 is no element
}

// The frame's face as frame_face() places it.
void show_frame_face(const TControl& frame) {
  const FrameFace face = frame_face(frame.Font());
  lab_page_frame_face(element_of(frame).number, face.line_top,
                      face.caption_left, face.caption_padding,
                      face.caption_height, css_color(frame.Color()).c_str(),
                      css_color(face.shadow).c_str(),
                      css_color(face.highlight).c_str());
}

// The picture's pixels in a canvas's byte order (red, green, blue, alpha),
// turned here in the program rather than pixel by pixel in the page's
// script, which runs such a loop many times slower before it is compiled.
void show_picture(const TImage& image) {
  const int id = element_of(image).number;
  const DecodedImage* img = image.Picture().Image();
  if (!img) {
    lab_page_picture(id, nullptr, 0, 0);
    return;
  }
  std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>> rgba(
      img->argb.size());
  std::transform(
      img->argb.begin(), img->argb.end(), rgba.begin(), [](std::uint32_t w) {
        return (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16);
      });
  lab_page_picture(id, rgba.data(), img->width, img->height);
}

// A label's lines, each at its own top with its baseline on the line's
// ascent: the page sets a line box exactly as tall as the face's ascent
// and descent. A line that fits only through the wrap allowance is
// condensed to the label's width, as narrow as the original face set it.
void show_lines(const TLabel& label) {
  const int id = element_of(label).number;
  double metrics[2] = {0, 0};
  lab_page_font_metrics(css_font(label.Font()).c_str(), metrics);
  lab_page_clear_lines(id);
  const int width = Lifecycle::held_bounds(label).width;
  const std::vector<std::string>& lines = label.Lines();
  const LineMetrics line = label.LineCell();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int top = static_cast<int>(i) * line.height + line.ascent -
                    static_cast<int>(std::lround(metrics[0]));
    const double w = label.LineWidths()[i];
    const double squeeze = w > width && fits(w, width) ? width / w : 1.0;
    lab_page_add_line(id, lines[i].c_str(), top,
                      static_cast<int>(std::lround(metrics[0] + metrics[1])),
                      squeeze);
  }
}

// The element the control's new element goes before (0: last).
int next_made_sibling(const TControl& control) {
  const TControl* next = made_sibling_after(control, false);
  return next ? element_of(*next).number : 0;
}

// Every setting held so far, handed to the control's new element.
void show_settings(const TControl& control) {
  const int id = element_of(control).number;
  set_attribute(id, "data-name", control.Name());
  if (control.Parent()) {
    const Bounds& b = Lifecycle::held_bounds(control);
    lab_page_bounds(id, b.left, b.top, b.width, b.height);
    lab_page_visible(id, control.Visible() ? 1 : 0);
  }
  show_font(control);
  show_colors(control);
  show_cursor(control);
  const std::string text = control.TControl::Text();  // an edit's as set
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

// A control inside the window: a frame (a <div> with an etched border at
// half its caption's height and the caption over it, clipping its content,
// so at width 0 it shows nothing), a button, a speed button or a shape.
class ElementPeer : public Peer, public PageElement {
 public:
  using PageElement::PageElement;

  void Make() override { make_element(control); }

  void BoundsChanged() override {
    if (!made) return;
    const Bounds& b = Lifecycle::held_bounds(control);
    lab_page_bounds(number, b.left, b.top, b.width, b.height);
  }
  void VisibleChanged() override {
    if (made) lab_page_visible(number, control.Visible() ? 1 : 0);
  }
  void TextChanged() override {
    if (made) lab_page_text(number, control.TControl::Text().c_str());
    describe_element(control);
    show_accessible(control);
  }
  void FontChanged() override {
    show_font(control);
    describe_element(control);
  }
  void ColorChanged() override {
    if (made) show_colors(control);
  }
  void CursorChanged() override {
    if (made) show_cursor(control);
    describe_element(control);
  }

  bool HasFocus() const override { return lab_page_focused() == number; }
  void TakeFocus() override { lab_page_focus(number); }
};

// A label: its lines drawn as the layer set them.
class LabelPeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void LinesChanged() override {
    if (made) show_lines(static_cast<const TLabel&>(control));
  }
};

// An image: its pixels go to the page once it is to be shown; the picture
// decodes then if no other image has shown it yet.
class ImagePeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void PictureChanged() override {
    if (made) show_picture(static_cast<const TImage&>(control));
    describe_element(control);
  }
};

// An entry field: the browser's <input>, with a one-pixel flat border. Its
// typing limit is kept by the page (fields.js), for typing and pasting
// but not for text the program sets. Once it is in the page, its text is
// what the pupil typed.
class EditPeer : public ElementPeer {
 public:
  using ElementPeer::ElementPeer;
  void TextChanged() override {
    if (made) lab_page_text(number, control.TControl::Text().c_str());
    describe_element(control);
  }
  std::optional<std::string> FieldText() const override {
    if (!made) return std::nullopt;
    char* value = lab_page_value(number);
    std::string text = value ? value : "";
    std::free(value);
    return text;
  }
};

}  // namespace

PageElement::PageElement(TControl& owner, PeerKind element_kind)
    : control(owner), number(next_element()), kind(element_kind) {
  bind_element(number, &control);
}

PageElement::~PageElement() {
  bound().erase(number);
  forget_description(control);
  if (made) lab_page_remove(number);
}

PageElement& element_of(const TControl& control) {
  return dynamic_cast<PageElement&>(Lifecycle::peer(control));
}

std::unique_ptr<Peer> make_control_peer(TControl& control, PeerKind kind) {
  switch (kind) {
    case PeerKind::Label:
      return std::make_unique<LabelPeer>(control, kind);
    case PeerKind::Image:
      return std::make_unique<ImagePeer>(control, kind);
    case PeerKind::Edit:
      return std::make_unique<EditPeer>(control, kind);
    default:
      return std::make_unique<ElementPeer>(control, kind);
  }
}

void make_element(const TControl& control) {
  PageElement& p = element_of(control);
  if (p.made) return;
  p.made = true;
  const TWinControl* parent = control.Parent();
  lab_page_make(p.number, parent ? element_of(*parent).number : 0,
                page_kind(p.kind), parent ? next_made_sibling(control) : 0);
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
  const PageElement& p = element_of(control);
  if (!p.made) return;
  const TFont& f = control.Font();
  lab_page_font(p.number, css_family(f).c_str(), css_pixels(f),
                f.italic ? 1 : 0, css_color(f.color).c_str());
}

void show_colors(const TControl& control) {
  const PageElement& p = element_of(control);
  if (p.kind == PeerKind::Frame)
    show_frame_face(control);
  else if (p.kind == PeerKind::Window)
    lab_page_background(p.number, css_color(control.Color()).c_str());
}

void show_cursor(const TControl& control) {
  const int id = element_of(control).number;
  if (control.Cursor() == TCursor::HandPoint)
    set_attribute(id, "data-hand", "1");
  else
    remove_attribute(id, "data-hand");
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
  if (!control.Parent() || !element_of(control).made) return;
  auto& pending = undescribed();
  if (std::find(pending.begin(), pending.end(), &control) != pending.end())
    return;
  if (pending.empty()) lab_page_after_frame();
  pending.push_back(&control);
}

void describe_elements() {
  for (const TControl* control : undescribed()) {
    const int id = element_of(*control).number;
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
