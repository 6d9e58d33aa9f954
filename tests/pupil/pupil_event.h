// SPDX-License-Identifier: GPL-3.0-or-later
// One random thing a pupil does to the window, drawn from a seeded engine,
// and how it is done through real toolkit input: clicks and double clicks
// anywhere (mostly on the controls that do something), any key or typed
// character routed to whatever holds the focus, characters composed by the
// input method (dead keys, Compose) for the focused control, Tab, Ctrl+V and
// Shift+Insert, the entry fields' context menu with a random item, a new
// clipboard text, and the close box.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "app/main_form.h"

struct PupilEvent {
  enum class Kind {
    kClick,        // left click (or double click) at a point
    kKey,          // a key with modifiers, through the window
    kChar,         // a typed character, through the window
    kComposed,     // a character the input method composed (dead key, Compose)
    kPasteKey,     // Shift+Insert: a paste without a character
    kContextMenu,  // right click on a field, then one item or Esc
    kClipboard,    // the clipboard takes a new text
    kCloseBox,     // the window manager's close request
  };
  Kind kind = Kind::kClick;
  std::string label;  // what happened, for failure messages
  QPoint pos;         // window coordinates of a click
  bool double_click = false;
  QPointer<QWidget> target;  // the widget under the click, found beforehand
  int key = 0;
  int modifiers = 0;
  std::string text;        // the typed character or the clipboard text, UTF-8
  TEdit* field = nullptr;  // the field whose context menu was opened
};

// The pupil: a seeded engine and, now and then, a plan — going to a field,
// deleting what it shows and typing an answer (right, or nearly), or the
// whole table right and checked — whose steps come out one event at a
// time, each judged like any other.
class Pupil {
 public:
  explicit Pupil(std::uint32_t seed) : rng_(seed) {}

  // The next event for the window as it is now.
  PupilEvent Next(TmainForm& form);

  // Does it through the window's real input path and lets the toolkit
  // deliver everything that follows from it.
  void Perform(PupilEvent& event, TmainForm& form);

 private:
  PupilEvent Draw(TmainForm& form);
  // One field's answer; only_field < 0 picks the field and may check it.
  void PlanAnswer(TmainForm& form, int only_field);
  void PlanWholeTable(TmainForm& form);

  std::mt19937 rng_;
  std::deque<PupilEvent> plan_;
};
