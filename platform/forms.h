// SPDX-License-Identifier: GPL-3.0-or-later
// The window (TForm), the application object and the screen.
//
// TForm is a fixed-size dialog-bordered window with a close box only. Its
// OnKeyPress sees only keys typed while the window itself holds the focus: a
// key typed into a focused control goes to that control alone.
//
// TApplication initialises the toolkit, creates the main form (storing it in
// the caller's global before the form's OnCreate runs), shows it centred and
// runs the message loop until it closes; then it fires OnDestroy and frees
// the form. OnDestroy runs however the program ends from inside the loop:
// requests to end from outside the window close the form as its close box
// does, and when the toolkit ends the process itself (its display
// connection broke) OnDestroy runs on the way out. Only a kill that no
// program can see (SIGKILL, a crash) skips it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"

namespace platform {
class WindowPeer;
struct Lifecycle;
}  // namespace platform

struct FormProps {
  std::string caption;
  int client_width = 0;
  int client_height = 0;
  TColor color = clWhite;
  TFont font{};
  bool centered = true;
  const char* icon = "";  // a built-in picture for the window's icon
};

// A non-visual component whose only effect is the application manifest
// that asks Windows for themed common controls; elsewhere it does nothing.
class TXPManifest : public TObject {};

class TForm : public TWinControl {
 public:
  explicit TForm(const FormProps& props);
  ~TForm() override;
  const char* KindName() const override { return "TForm"; }
  TAccessibleRole KindAccessibleRole() const override {
    return TAccessibleRole::Window;
  }

  // Outer size, frame and caption bar included; the client area is the
  // outer size less the dialog frame (kFrameWidth around, kCaptionHeight
  // on top).
  int OuterWidth() const;
  int OuterHeight() const;
  void SetOuterSize(int width, int height);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }

  void Close();
  bool Showing() const;

  // The built-in picture the window's icon is drawn from.
  const char* Icon() const { return icon_; }
  // The window's peer (see platform/backend/peer.h).
  platform::WindowPeer& Window() const;

  // Non-visual components, owned by the form.
  template <class T>
  T* AddComponent() {
    components_.push_back(std::make_unique<T>());
    return static_cast<T*>(components_.back().get());
  }

  static constexpr int kFrameWidth = 3;
  static constexpr int kCaptionHeight = 32;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TKeyPressEvent OnKeyPress;

 private:
  friend class TApplication;
  friend struct platform::Lifecycle;
  // Run by the application object.
  void DoCreate();
  void DoDestroy();
  void ShowCentered();
  bool centered_;
  const char* icon_;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<TObject>> components_;
};

class TApplication {
 public:
  // Starts the toolkit. Returns false, after one line on stderr that says
  // what to do, when there is no display to show the window on.
  bool Initialize();

  // One program per display: when another copy of the program runs on
  // this display, shows its main window and returns true; this copy then
  // ends without a window of its own. Otherwise this copy becomes the
  // display's one program and the result is false.
  bool ShowRunningCopy();

  // From now on, requests to end that come from outside the window close
  // the main form as its close box does, so the loop ends and OnDestroy
  // runs: on X11 the signals SIGTERM, SIGINT, SIGHUP and SIGQUIT (those the
  // parent left at their default), on Windows the console's close and the
  // session's end.
  void CloseOnEndRequests();

  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    reference->DoCreate();
    main_form_ = std::move(form);
  }

  // Shows the main form and runs the loop until it has closed; then fires
  // the form's OnDestroy and frees it. Returns the process exit status.
  int Run();

  TForm* MainForm() const { return main_form_.get(); }
  // Frees the main form as Run() does after the loop (for tests).
  void DestroyMainForm();

  ~TApplication();

 private:
  std::unique_ptr<TForm> main_form_;
};

extern TApplication Application;

class TScreen {
 public:
  // The primary screen's size in pixels, as the system reports it now.
  int Width() const;
  int Height() const;
};

extern TScreen Screen;

namespace platform {
// Makes Screen report this size instead of the system's (for tests that
// stand in for the display); nullopt returns to the system's.
void set_screen_size_override(std::optional<std::pair<int, int>> size);
}  // namespace platform
