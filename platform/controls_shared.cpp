// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' behaviour that needs no toolkit, written once for every
// backend: moving one edge, changing only the font's colour, finding a
// control by name, a label setting its lines once it can be seen (or is
// read) and again when its text or font changes, the controls settling
// what they left for later, the order Tab walks a parent's windowed
// children in, an image taking another's picture, the form's create step
// and its destroy step run once, and the application object freeing the
// main form. Each backend defines the rest (bounds, text, fonts, drawing)
// itself.
#include <algorithm>
#include <climits>

#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/std_controls.h"
#include "platform/tab_order.h"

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

void TWinControl::SettleContent(bool shown_only) const {
  for (const auto& child : children_) {
    const auto* win = dynamic_cast<const TWinControl*>(child.get());
    if (shown_only && win && win->Width() == 0) continue;
    child->Settle();
    if (win) win->SettleContent(shown_only);
  }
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
  const TControl* top = this;
  while (top->Parent()) top = top->Parent();
  const auto* form = dynamic_cast<const TForm*>(top);
  bool hidden = !form || !form->Showing();
  for (const TWinControl* p = Parent(); p && !hidden; p = p->Parent())
    hidden = p->Width() == 0;
  fit_pending_ = hidden;
  if (!hidden) LayOut();
}

void TLabel::SetText(const std::string& text) {
  TControl::SetText(text);
  Fit();
}

void TLabel::FontChanged() { Fit(); }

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

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::DoDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) OnDestroy(this);
}

void TApplication::DestroyMainForm() {
  if (!main_form_) return;
  main_form_->DoDestroy();
  main_form_.reset();
}

// A form still alive at exit belongs to a toolkit already gone; it is left
// to the process's end rather than destroyed without its widgets' owner.
TApplication::~TApplication() { (void)main_form_.release(); }
