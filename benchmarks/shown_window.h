// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window for a benchmark: created as the program creates it,
// shown and exposed, and destroyed when the benchmark is done with it.
#pragma once

#include <QWidget>

#include "app/main_form.h"

class ShownWindow {
 public:
  ShownWindow();
  ~ShownWindow();
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;

  TmainForm& form() const { return *mainForm; }
  QWidget* widget(const TControl* control) const;
  // Paints the control now, the way the toolkit paints a dirty window, and
  // handles whatever the change left queued.
  void Repaint(const TControl* control) const;
};
