// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the application object in a browser. The window is the
// page's #lab-window: its client area, with no frame of its own (its
// caption is the page's title), centred in the viewport at scale 1 when it
// fits and uniformly smaller when it does not (platform/window_fit.h),
// fitted again whenever the viewport changes. The message loop is the
// browser's: Run shows the window and hands control back to the page, and
// the pupil's input comes back through the exported calls (input.cpp).
// When the window closes, it goes at once; the window is destroyed as soon
// as the handler that closed it has returned, and the page says the work
// is finished.
#include "platform/forms.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/peer_rule.h"
#include "platform/web/peer.h"
#include "platform/window_fit.h"

TApplication Application;

namespace platform {
namespace {

std::pair<int, int> viewport() {
  int size[2] = {0, 0};
  lab_page_viewport(size);
  return {size[0], size[1]};
}

// Places the window in the viewport at its fit scale, its corner on whole
// pixels so that pictures stay sharp. The fit is taken at the zoom the page
// opened with, so that the user's own zoom makes the window larger (the
// page then scrolls, the window's corner kept in the viewport) or smaller.
// An upright phone's viewport gets a line under the window suggesting to
// turn it.
void fit_window(const TForm& form) {
  const auto [width, height] = viewport();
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

}  // namespace

void end_program() {
  if (!Application.MainForm()) return;
  Application.DestroyMainForm();
  lab_page_ended();
}

// Tab is walked from the controls by input.cpp: nothing to keep.
void native_peers_made(const TWinControl&) {}

std::pair<int, int> system_screen_size() { return viewport(); }

}  // namespace platform

extern "C" {
// The viewport changed (a rotated tablet, a resized window, a zoom).
EMSCRIPTEN_KEEPALIVE void lab_viewport_changed() {
  if (TForm* form = Application.MainForm(); form && form->Showing())
    platform::fit_window(*form);
}
}

TForm::TForm(const FormProps& props)
    : TWinControl(
          nullptr, ControlProps{.name = "", .font = props.font},
          std::make_unique<platform::Peer>(platform::ElementKind::Window)),
      centered_(props.centered) {
  peer().visible = false;
  peer().bounds = {0, 0, props.client_width, props.client_height};
  // The window's element comes with it; what it holds comes later.
  platform::make_element(*this);
  lab_page_bounds(peer().element, 0, 0, props.client_width,
                  props.client_height);
  SetFont(props.font);
  SetColor(props.color);
  TControl::SetText(props.caption);
  platform::set_attribute(peer().element, "aria-label", props.caption);
}

TForm::~TForm() = default;

std::string TForm::Text() const { return TControl::Text(); }

void TForm::SetText(const std::string& caption) {
  TControl::SetText(caption);
  platform::set_attribute(peer().element, "aria-label", caption);
}

// A window the page draws no frame around: the frame the program allows
// for is taken off, and the client area is what the page shows.
int TForm::OuterWidth() const { return Width() + 2 * kFrameWidth; }
int TForm::OuterHeight() const {
  return Height() + kCaptionHeight + 2 * kFrameWidth;
}

void TForm::SetOuterSize(int width, int height) {
  const int client_width = width - 2 * kFrameWidth;
  const int client_height = height - kCaptionHeight - 2 * kFrameWidth;
  peer().bounds = {0, 0, client_width, client_height};
  lab_page_bounds(peer().element, 0, 0, client_width, client_height);
  if (Showing()) platform::fit_window(*this);
}

void TForm::Close() {
  if (!peer().visible) return;
  peer().visible = false;
  lab_page_visible(peer().element, 0);
  if (Application.MainForm() == this)
    emscripten_async_call(platform::destroy_after_close, nullptr, 0);
}

bool TForm::Showing() const { return peer().visible; }

void TForm::ShowCentered() {
  BuildShownContent();
  SettleContent(/*shown_only=*/true);
  peer().visible = true;
  platform::fit_window(*this);
  lab_page_visible(peer().element, 1);
  // The window itself holds the focus until the pupil moves it.
  lab_page_focus(peer().element);
  lab_page_shown();
  // Everything else is made once this first frame is drawn (input.cpp).
  lab_page_after_frame();
}

// The page has its viewport, and the faces were loaded before the program
// started. The pupil's work is handed to the page, and what a click
// changes said to a screen reader, from here on.
bool TApplication::Initialize() {
  platform::install_work_report();
  platform::install_announcer();
  return true;
}

// Every tab is a program of its own.
bool TApplication::ShowRunningCopy() { return false; }

// Closing the tab ends the program: the window closes as its close box
// would close it, so OnDestroy runs (input.cpp, lab_page_closing).
void TApplication::CloseOnEndRequests() {}

int TApplication::Run() {
  if (!main_form_) return 1;
  main_form_->ShowCentered();
  // The browser's loop runs from here on; main never returns, so nothing
  // the program holds is destroyed behind its back.
  emscripten_exit_with_live_runtime();
  return 0;
}
