// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold after every event the random pupil makes, judged from what
// the window showed before the event, the event itself and what it shows
// after: one page frame shown; switch picture, needles, the meters' words
// for screen readers and prompt agreeing with switch_on; table flags rising
// only at a right cell's table check and falling only through "повторить";
// "Готово" shown exactly when all seven flags are 1; the picture store never
// visible; every character that reached a field by typing a digit or that
// field's one comma, within the typing limit; colours and "ошибка" only from
// the checks; the window closing only by its three ways out, and always by
// them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/pupil/pupil_event.h"

struct WindowSnapshot {
  std::array<int, 4> frame_widths{};
  std::int32_t switch_position = 0;
  std::array<std::int32_t, 7> flags{};
  std::array<std::string, 9> texts;  // Edit1..Edit7, Edit_ca, Edit_cv
  std::array<TColor, 9> colors{};
  QPointer<QWidget> focus;
  bool showing = false;
};

WindowSnapshot take_snapshot(TmainForm& form);

// Every broken rule, one line each; empty when all hold. `after` is taken
// once the event has been delivered; when the window has closed, only the
// rules about closing are judged.
std::vector<std::string> broken_rules(TmainForm& form,
                                      const WindowSnapshot& before,
                                      const PupilEvent& event,
                                      const WindowSnapshot& after);
