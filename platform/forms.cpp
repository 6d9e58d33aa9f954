// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the application object, written once for every backend:
// the window's settings are held here and its peer (a WindowPeer) places,
// shows and closes the toolkit's window; the application object runs the
// backend's start-up and loop from the backend's table. The window's
// create step and its destroy step run once.
#include "platform/forms.h"

#include "platform/backend/backend.h"

TApplication Application;

TForm::TForm(const FormProps& props)
    : TWinControl(nullptr, ControlProps{.name = "", .font = props.font},
                  platform::PeerKind::Window),
      centered_(props.centered),
      icon_(props.icon ? props.icon : "") {
  bounds_ = {0, 0, props.client_width, props.client_height};
  font_ = props.font;
  color_ = props.color;
  text_ = props.caption;
  // The window's toolkit part comes with it; what it holds comes later.
  peer().Make();
  native_made_ = true;
}

TForm::~TForm() = default;

platform::WindowPeer& TForm::Window() const {
  return static_cast<platform::WindowPeer&>(peer());
}

int TForm::OuterWidth() const { return Width() + Window().FrameWidth(); }
int TForm::OuterHeight() const { return Height() + Window().FrameHeight(); }

void TForm::SetOuterSize(int width, int height) {
  bounds_.width = width - Window().FrameWidth();
  bounds_.height = height - Window().FrameHeight();
  peer().BoundsChanged();
}

void TForm::Close() {
  if (!Showing()) return;
  Window().Close(Application.MainForm() == this);
}

bool TForm::Showing() const { return Window().Showing(); }

// Placed first, so that what is made for the first frame is made at the
// window's final scale; then what it shows is made, and the window shown.
void TForm::ShowCentered() {
  Window().Place(centered_);
  BuildShownContent();
  Window().Show();
}

int platform::WindowPeer::FrameWidth() const { return 2 * TForm::kFrameWidth; }
int platform::WindowPeer::FrameHeight() const {
  return TForm::kCaptionHeight + 2 * TForm::kFrameWidth;
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::DoDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) OnDestroy(this);
}

bool TApplication::Initialize() { return platform::backend().initialize(); }

bool TApplication::ShowRunningCopy() {
  return platform::backend().show_running_copy();
}

void TApplication::CloseOnEndRequests() {
  platform::backend().close_on_end_requests([this] {
    if (main_form_) main_form_->Close();
  });
}

int TApplication::Run() {
  if (!main_form_) return 1;
  TForm* form = main_form_.get();
  const int status =
      platform::backend().run_loop([form] { form->ShowCentered(); });
  DestroyMainForm();
  return status;
}

void TApplication::DestroyMainForm() {
  if (!main_form_) return;
  main_form_->DoDestroy();
  main_form_.reset();
}

// A form still alive at exit belongs to a toolkit already gone; it is left
// to the process's end rather than destroyed without its widgets' owner.
TApplication::~TApplication() { (void)main_form_.release(); }
