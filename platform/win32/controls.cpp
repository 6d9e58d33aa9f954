// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' settings on Windows, kept on the layer objects and their
// peers and mirrored onto their windows once these are made (see
// platform/peer_rule.cpp for when). Windowed controls are child windows
// (always above their parent's graphic controls); graphic controls are
// drawn by their parent in creation order and have no window to make.
#include <algorithm>
#include <cmath>

#include "platform/announcement.h"
#include "platform/ext_controls.h"
#include "platform/std_controls.h"
#include "platform/text_layout.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/fitted_font.h"
#include "platform/win32/peer.h"

namespace platform {

Peer::~Peer() {
  if (hwnd) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
  }
}

namespace {

HWND create_child(const wchar_t* window_class, DWORD style, DWORD ex_style,
                  TWinControl* parent) {
  return CreateWindowExW(
      ex_style, window_class, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0,
      0, parent_hwnd(parent), nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The system stacks a parent's child windows in the order they are made.
// A window made after a sibling that comes later in creation order is moved
// next to the first such sibling, on the side of the siblings made before
// it, where it would be had it been made in its turn.
void place_window(const TControl& control, HWND hwnd) {
  const TControl* later = nullptr;
  bool past = false;
  for (const auto& sibling : control.Parent()->Controls()) {
    if (sibling.get() == &control) {
      past = true;
    } else if (past && sibling->IsWindowed() && sibling->HasNativePeer()) {
      later = sibling.get();
      break;
    }
  }
  if (!later) return;
  HWND next = native_hwnd(*later);
  // The newest window went on top or at the bottom: later ones are above
  // earlier ones, or below them.
  const bool newest_on_top = GetWindow(hwnd, GW_HWNDFIRST) == hwnd;
  HWND insert_after = next;
  if (!newest_on_top) {
    HWND above_next = GetWindow(next, GW_HWNDPREV);
    insert_after = above_next ? above_next : HWND_TOP;
  }
  SetWindowPos(hwnd, insert_after, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Puts a control's window at its bounds, on the screen's scale.
void place_at_bounds(HWND hwnd, const RECT& bounds) {
  const RECT r = to_device(bounds);
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes a windowed control's window from its settings: place among its
// siblings, bounds, font and text; the caller shows it once it has set the
// rest.
void make_window(TControl& control, const wchar_t* window_class, DWORD style,
                 DWORD ex_style, const std::string& text) {
  Peer& p = control.peer();
  p.hwnd = create_child(window_class, style, ex_style, control.Parent());
  bind_window(p.hwnd, &control);
  place_window(control, p.hwnd);
  place_at_bounds(p.hwnd, p.bounds);
  SendMessageW(p.hwnd, WM_SETFONT,
               reinterpret_cast<WPARAM>(window_font(control)), FALSE);
  if (!text.empty()) SetWindowTextW(p.hwnd, widen(text).c_str());
}

void show_window(const TControl& control) {
  if (control.Visible()) ShowWindow(control.peer().hwnd, SW_SHOWNA);
}

}  // namespace

void rescale_windows(const TWinControl& parent) {
  for (const auto& child : parent.Controls()) {
    HWND hwnd = native_hwnd(*child);
    if (!hwnd) continue;
    place_at_bounds(hwnd, child->peer().bounds);
    SendMessageW(hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(window_font(*child)), FALSE);
    rescale_windows(static_cast<const TWinControl&>(*child));
  }
}

}  // namespace platform

TControl::TControl(TWinControl* parent, const ControlProps& props,
                   std::unique_ptr<platform::Peer> peer)
    : name_(props.name), parent_(parent), peer_(std::move(peer)) {
  TakeAccessible(props);
  if (peer_->hwnd) platform::bind_window(peer_->hwnd, this);
}

TControl::~TControl() { platform::accessible_control_destroyed(*this); }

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
  if (!parent_ && peer_->hwnd) {  // the form: its client area
    // Fitted to a smaller screen, the form keeps its size as laid out.
    if (platform::device_scale() != 1.0) return peer_->bounds.right;
    RECT r{};
    GetClientRect(peer_->hwnd, &r);
    return r.right;
  }
  return peer_->bounds.right - peer_->bounds.left;
}
int TControl::Height() const {
  Settle();
  if (!parent_ && peer_->hwnd) {
    if (platform::device_scale() != 1.0) return peer_->bounds.bottom;
    RECT r{};
    GetClientRect(peer_->hwnd, &r);
    return r.bottom;
  }
  return peer_->bounds.bottom - peer_->bounds.top;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!parent_) return;  // the form is sized by its outer size
  PrepareWidth(width);
  platform::change_telling_showing(*this, [&] {
    if (!peer_->hwnd) platform::invalidate(*this);
    peer_->bounds = {left, top, left + width, top + height};
    if (peer_->hwnd)
      platform::place_at_bounds(peer_->hwnd, peer_->bounds);
    else
      platform::invalidate(*this);
  });
}

bool TControl::Visible() const { return peer_->visible; }
void TControl::SetVisible(bool visible) {
  platform::change_telling_showing(*this, [&] {
    peer_->visible = visible;
    if (!peer_->hwnd)
      platform::invalidate(*this);
    else if (parent_)  // the form is shown by the application object
      ShowWindow(peer_->hwnd, visible ? SW_SHOWNA : SW_HIDE);
  });
}

std::string TControl::Text() const { return text_; }
void TControl::SetText(const std::string& text) {
  text_ = text;
  if (peer_->hwnd) SetWindowTextW(peer_->hwnd, platform::widen(text).c_str());
  platform::invalidate(*this);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  // A window gets its font when it is made; a new colour alone needs no
  // new font.
  if (peer_->hwnd) {
    const auto handle = reinterpret_cast<WPARAM>(platform::window_font(*this));
    if (static_cast<WPARAM>(SendMessageW(peer_->hwnd, WM_GETFONT, 0, 0)) !=
        handle)
      SendMessageW(peer_->hwnd, WM_SETFONT, handle, FALSE);
  }
  FontChanged();
  platform::invalidate(*this);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  platform::invalidate(*this);
}

void TControl::SetCursor(TCursor cursor) { cursor_ = cursor; }

void TControl::Click() {
  if (!OnClick) return;
  // What the click changes is said, once, when it is done.
  platform::run_announcing(*this, [this] { OnClick(this); });
}

TWinControl::~TWinControl() {
  // Children go first, last created first, while this window still exists.
  while (!children_.empty()) children_.pop_back();
}

bool TWinControl::Focused() const {
  HWND hwnd = platform::native_hwnd(*this);
  return hwnd && GetFocus() == hwnd;  // without a window, never focused
}

void TWinControl::SetFocus() {
  EnsureNativePeer();
  ::SetFocus(platform::native_hwnd(*this));
}

// A page frame: a window of the layer's own class that draws its face and
// its graphic children and clips its child windows, so that at width 0 it
// shows nothing. Its window text is its caption.
TGroupBox::TGroupBox(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, std::make_unique<platform::Peer>()) {
  ApplyCommon(props);
}

void TGroupBox::MakeNativePeer() {
  platform::make_window(*this, platform::frame_class(), WS_CLIPCHILDREN,
                        WS_EX_CONTROLPARENT, Text());
  platform::show_window(*this);
}

TButton::TButton(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, std::make_unique<platform::Peer>()) {
  ApplyCommon(props);
}

void TButton::MakeNativePeer() {
  platform::make_window(*this, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0,
                        Text());
  platform::show_window(*this);
}

TSpeedButton::TSpeedButton(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()) {
  ApplyCommon(props);
}

// Graphic controls are drawn by their parent: there is no window to make.
void TSpeedButton::MakeNativePeer() {}
void TLabel::MakeNativePeer() {}
void TImage::MakeNativePeer() {}
void TShape::MakeNativePeer() {}

TLabel::TLabel(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()),
      auto_size_(props.auto_size),
      word_wrap_(props.word_wrap) {
  ApplyCommon(props);
  // Laid out once, with font and caption both set.
  fit_ready_ = true;
  Fit();
}

// Sets the text into lines (see text_layout.h) and, with auto_size, takes
// their size: a wrapping label keeps its width, any label takes the height
// of its lines.
void TLabel::LayOut() const {
  const TFont& font = Font();
  const auto measure = [&font](std::string_view s) {
    return platform::break_width(font, platform::widen(std::string(s)));
  };
  const auto drawn = [&font](std::string_view s) {
    return platform::drawn_width(font, platform::widen(std::string(s)));
  };
  platform::Peer& p = peer();
  p.line = platform::line_metrics(Font());
  const platform::LabelLines set = platform::set_label_lines(
      Text(), Width(), word_wrap_, p.line.height, measure, drawn);
  p.lines.clear();
  for (const auto& line : set.lines) p.lines.push_back(platform::widen(line));
  platform::invalidate(*this);
  if (!auto_size_) return;
  // The label's own bounds follow its text, as a laid-out size.
  const_cast<TLabel*>(this)->SetBounds(Left(), Top(), set.width, set.height);
}

// An entry field: the system's EDIT with a one-pixel flat border. Its
// typing limit is the system's own (EM_LIMITTEXT), which holds for typing
// and pasting but not for text the program sets.
TEdit::TEdit(TWinControl* parent, const ControlProps& props)
    : TWinControl(parent, props, std::make_unique<platform::Peer>()),
      max_length_(props.max_length) {
  ApplyCommon(props);
  if (props.on_key_press) OnKeyPress = props.on_key_press;
}

void TEdit::MakeNativePeer() {
  platform::make_window(*this, WC_EDITW,
                        WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0,
                        TControl::Text());
  if (max_length_ > 0)
    SendMessageW(platform::native_hwnd(*this), EM_LIMITTEXT,
                 static_cast<WPARAM>(max_length_), 0);
  platform::show_window(*this);
}

// Once the field has its window, its text is what the pupil typed; before
// that, the text last set.
std::string TEdit::Text() const {
  HWND hwnd = platform::native_hwnd(*this);
  if (!hwnd) return TControl::Text();
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1,
                    L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return platform::narrow(text);
}

void TEdit::SetText(const std::string& text) {
  KeepText(text);
  if (HWND hwnd = platform::native_hwnd(*this))
    SetWindowTextW(hwnd, platform::widen(text).c_str());
}

TImage::TImage(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()),
      auto_size_(props.auto_size),
      transparent_(props.transparent) {
  ApplyCommon(props);
  if (props.picture && *props.picture)
    SetPicture(TPicture::BuiltIn(props.picture));
}

void TImage::SetPicture(const TPicture& picture) {
  picture_.Assign(picture);
  platform::invalidate(*this);
  if (auto_size_ && !picture_.Empty())
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

TShape::TShape(TWinControl* parent, const ControlProps& props)
    : TControl(parent, props, std::make_unique<platform::Peer>()),
      pen_(props.pen),
      filled_(props.filled) {
  ApplyCommon(props);
}
