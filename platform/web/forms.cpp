// SPDX-License-Identifier: GPL-3.0-or-later
// The window in a browser: the window's peer is the page's #lab-window,
// its client area, with no frame of its own (its caption is the page's
// title), centred in the viewport at scale 1 when it fits and uniformly
// smaller when it does not (platform/window_fit.h), fitted again whenever
// the viewport changes. When the window closes, it goes at once; once the
// program's loop is the browser's (Application.Run), the main window is
// then destroyed as soon as the handler that closed it has returned, and
// the page says the work is finished. The loop and the rest of the
// application's start are the table's (backend_table.cpp).
#include "platform/forms.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/backend/lifecycle.h"
#include "platform/web/display.h"
#include "platform/web/peer.h"
#include "platform/window_fit.h"

namespace platform {
namespace {

// Places the window in the viewport at its fit scale, its corner on whole
// pixels so that pictures stay sharp. The fit is taken at the zoom the page
// opened with, so that the user's own zoom makes the window larger (the
// page then scrolls, the window's corner kept in the viewport) or smaller.
// An upright phone's viewport gets a line under the window suggesting to
// turn it.
void fit_window(const TForm& form) {
  const auto [width, height] = viewport_size();
  const double zoom = lab_page_zoom();
  const ScreenArea unzoomed{0, 0, static_cast<int>(std::lround(width * zoom)),
                            static_cast<int>(std::lround(height * zoom))};
  const double scale =
      fit_scale(form.ClientWidth(), form.ClientHeight(), {0, 0}, unzoomed);
  const int shown_height =
      static_cast<int>(std::lround(form.ClientHeight() * scale));
  const Corner at =
      fit_position(static_cast<int>(std::lround(form.ClientWidth() * scale)),
                   shown_height, ScreenArea{0, 0, width, height});
  lab_page_place(scale, at.left, at.top);
  constexpr int kPhoneWidth = 600;  // CSS pixels: wider is a tablet's
  const bool upright_phone = height > width && width < kPhoneWidth;
  lab_page_turn_hint(upright_phone ? 1 : 0, at.top + shown_height + 8);
}

void destroy_after_close(void*) { end_program(); }

// The window's element, made with the form: hidden until shown, sized to
// the client area, with the form's font and colour and its caption as the
// page's title and the landmark's name.
class FormPeer : public WindowPeer, public PageElement {
 public:
  explicit FormPeer(TControl& form) : PageElement(form, PeerKind::Window) {}

  void Make() override {
    make_element(control);
    BoundsChanged();
    TextChanged();
  }

  // The client size the layer holds (TForm::SetOuterSize).
  void BoundsChanged() override {
    const Bounds& b = Lifecycle::held_bounds(control);
    lab_page_bounds(number, 0, 0, b.width, b.height);
    if (shown_) fit_window(form());
  }
  void TextChanged() override {
    const std::string caption = control.Text();
    lab_page_text(number, caption.c_str());
    set_attribute(number, "aria-label", caption);
  }
  void FontChanged() override { show_font(control); }
  void ColorChanged() override { show_colors(control); }
  void CursorChanged() override { show_cursor(control); }

  bool HasFocus() const override { return lab_page_focused() == number; }
  void TakeFocus() override { lab_page_focus(number); }

  // Always centred in the viewport: a page has no other place for it.
  void Place(bool) override { fit_window(form()); }
  void Show() override {
    shown_ = true;
    lab_page_visible(number, 1);
    // The window itself holds the focus until the pupil moves it.
    lab_page_focus(number);
    lab_page_shown();
    // Everything else is made once this first frame is drawn (input.cpp).
    lab_page_after_frame();
  }
  void Close(bool main_window) override {
    shown_ = false;
    lab_page_visible(number, 0);
    if (main_window && browser_loop_is_the_programs())
      emscripten_async_call(destroy_after_close, nullptr, 0);
  }
  bool Showing() const override { return shown_; }

 private:
  const TForm& form() const { return static_cast<const TForm&>(control); }
  bool shown_ = false;
};

}  // namespace

std::unique_ptr<Peer> make_window_peer(TControl& form) {
  return std::make_unique<FormPeer>(form);
}

void end_program() {
  if (!Application.MainForm()) return;
  Application.DestroyMainForm();
  lab_page_ended();
}

}  // namespace platform

extern "C" {
// The viewport changed (a rotated tablet, a resized window, a zoom).
EMSCRIPTEN_KEEPALIVE void lab_viewport_changed() {
  if (TForm* form = Application.MainForm(); form && form->Showing())
    platform::fit_window(*form);
}
}
