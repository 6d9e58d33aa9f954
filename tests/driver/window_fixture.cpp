// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/driver/window_fixture.h"

#include "platform/backend/lifecycle.h"

// Gives each case a fake display and one main window. Mode requests go to a callback that answers
// with display_answer, and Start makes the window that clicks and keys then reach through the
// driver.
void WindowTest::SetUp() {
  platform::clear_display_requests();
  platform::set_display_backend(
      [this](const platform::DEVMODEA& mode, platform::DWORD) {
        // A refused mode leaves the screen size as it was.
        if (display_answer == platform::DISP_CHANGE_SUCCESSFUL)
          platform::set_screen_size_override(
              std::pair{static_cast<int>(mode.dmPelsWidth),
                        static_cast<int>(mode.dmPelsHeight)});
        return display_answer;
      });
}

void WindowTest::TearDown() {
  // The window goes first, while the callback, which holds this fixture, still answers any request
  // made on closing.
  Destroy();
  platform::set_display_backend({});
  platform::set_screen_size_override(std::nullopt);
}

void WindowTest::Start(int screen_width, int screen_height) {
  platform::set_screen_size_override(std::pair{screen_width, screen_height});
  Application.CreateForm(mainForm);
  platform::Lifecycle::show(*mainForm);
  driver_->Shown(*mainForm);
}

void WindowTest::Destroy() {
  // Makes a second call harmless, as when a case destroys the window before TearDown.
  if (!Application.MainForm()) return;
  Application.DestroyMainForm();
  mainForm = nullptr;
  driver_->Settle();
}

void WindowTest::Click(const TControl* control) {
  driver_->ClickAt(*control, control->Width() / 2, control->Height() / 2);
}

void WindowTest::ClickAt(const TControl* control, int x, int y) {
  driver_->ClickAt(*control, x, y);
}

bool WindowTest::SkippedWithout(test_driver::Ability ability) {
  const std::string why = driver_->Lacks(ability);
  if (why.empty()) return false;
  // GTEST_SKIP returns from a void function, so the lambda takes that return.
  [&why] { GTEST_SKIP() << why; }();  // marks the running case skipped
  return true;
}
