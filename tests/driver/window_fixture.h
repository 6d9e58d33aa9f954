// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window for each test, created as the program creates it
// (mainForm set before FormCreate runs) and shown, on whichever backend the
// test is linked with, with the display-mode backend replaced by a recorder
// that answers as the test says. Input goes through the backend's driver
// (tests/driver/driver.h): clicks and keys reach the window as a pupil's
// would. The cases built on it run unchanged on every backend.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/display_settings.h"
#include "tests/driver/driver.h"

class WindowTest : public ::testing::Test {
 protected:
  using Key = test_driver::Key;

  void SetUp() override;
  void TearDown() override;

  // Creates and shows the window; the fake display starts at this size.
  void Start(int screen_width = 1920, int screen_height = 1080);
  // Destroys the window as the end of the message loop does.
  void Destroy();

  TmainForm& form() { return *mainForm; }
  test_driver::Driver& driver() { return *driver_; }

  // A left click at the control's centre, or at a point in it.
  void Click(const TControl* control);
  void ClickAt(const TControl* control, int x, int y);
  void DoubleClick(const TControl* control) { driver_->DoubleClick(*control); }
  // Keys to whatever holds the focus.
  void Type(const std::string& utf8) { driver_->Type(utf8); }
  void Press(Key key, unsigned modifiers = test_driver::None) {
    driver_->Press(key, modifiers);
  }
  // The focus given as the program gives it.
  void Focus(TWinControl* control) { control->SetFocus(); }
  void CloseBox() { driver_->CloseBox(form()); }
  // Whether this backend's window cannot be given what the case needs; if
  // so the case is marked skipped, with the reason, and is to return.
  bool SkippedWithout(test_driver::Ability ability);

  // What the display backend answers; the requests it has seen.
  platform::LONG display_answer = platform::DISP_CHANGE_SUCCESSFUL;
  std::vector<platform::DisplayRequest> Requests() const {
    return platform::display_requests();
  }

 private:
  std::unique_ptr<test_driver::Driver> driver_ = test_driver::make_driver();
};
