// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells a learning platform about the pupil's work: each
// answer as it is judged, and the score after each check. The program
// reports; a backend that runs inside a platform (the web page in a
// course) installs a listener at start and passes the reports on. Where
// no one listens (the desktop programs, the page on its own), a report does
// nothing. This file knows no platform, keeps no record and decides no
// score (bench/work_record.h does).
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// One field judged by a check button.
struct JudgedAnswer {
  std::string_view id;        // the field in the report, e.g. "I1"
  std::string_view response;  // the pupil's text as it was typed (UTF-8)
  std::string_view expected;  // the right answer
  bool correct;
};

// The work after a check: the fields right out of those judged, and
// whether the work is done ("Готово" has been reached).
struct WorkScore {
  int right;
  int out_of;
  bool passed;
};

struct WorkListener {
  std::function<void(const JudgedAnswer&)> judged;
  std::function<void(const WorkScore&)> scored;
};

// The backend's listener; an empty one (the default) tells no one.
void set_work_listener(WorkListener listener);

void report_judged(const JudgedAnswer& answer);
void report_score(const WorkScore& score);

}  // namespace platform
