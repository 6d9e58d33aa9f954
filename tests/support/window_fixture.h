// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window for each test, created as the program creates it
// (mainForm set before FormCreate runs) and shown, with the display-mode
// backend replaced by a recorder that answers as the test says. Helpers send
// real input: clicks and keys go through the window as a pupil's would.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/main_form.h"
#include "platform/display_settings.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates and shows the window; the fake display starts at this size.
  void Start(int screen_width = 1920, int screen_height = 1080);
  // Destroys the window as the end of the message loop does.
  void Destroy();

  TmainForm& form() { return *mainForm; }
  QWidget* widget(const TControl* control) const;
  QWidget* window() const;

  // Real input: a left click at the control's centre (or at a point in it),
  // keys typed through the window to whatever holds the focus.
  void Click(const TControl* control);
  void ClickAt(const TControl* control, int x, int y);
  void Type(const std::string& utf8);
  void Key(int qt_key, int modifiers = 0);
  void Focus(const TControl* control);

  // What the display backend answers; the requests it has seen.
  platform::LONG display_answer = platform::DISP_CHANGE_SUCCESSFUL;
  std::vector<platform::DisplayRequest> Requests() const {
    return platform::display_requests();
  }
};
