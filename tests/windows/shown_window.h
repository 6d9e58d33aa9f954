// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window for the Win32 window tests under Wine: opened and
// shown as the program shows it, with every display request going to a
// stand-in that accepts it, and closed again. ShownWindowTest does both
// around each test.
#pragma once

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "platform/backend/lifecycle.h"
#include "platform/display_settings.h"
#include "tests/windows/real_input.h"

namespace wine_window {

// Display requests are accepted without touching the display.
inline void accept_display_requests() {
  // DISP_CHANGE_SUCCESSFUL is windows.h's here, of the layer's value.
  platform::set_display_backend(
      [](const platform::DEVMODEA&, platform::DWORD) -> platform::LONG {
        return DISP_CHANGE_SUCCESSFUL;
      });
}

inline void open() {
  Application.CreateForm(mainForm);
  platform::Lifecycle::show(*mainForm);
  wine_input::settle();
}

inline void close() {
  Application.DestroyMainForm();
  wine_input::settle();
}

class ShownWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    accept_display_requests();
    ASSERT_TRUE(Application.Initialize());
    open();
  }
  void TearDown() override {
    close();
    platform::set_display_backend({});
  }
};

}  // namespace wine_window
