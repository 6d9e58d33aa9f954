// SPDX-License-Identifier: GPL-3.0-or-later
// The listener a backend installs for the pupil's work, and the reports
// handed to it (see work_report.h).
#include "platform/work_report.h"

#include <utility>

namespace platform {
namespace {

WorkListener& listener() {
  static WorkListener instance;
  return instance;
}

}  // namespace

void set_work_listener(WorkListener l) { listener() = std::move(l); }

void report_judged(const JudgedAnswer& answer) {
  if (listener().judged) listener().judged(answer);
}

void report_score(const WorkScore& score) {
  if (listener().scored) listener().scored(score);
}

}  // namespace platform
