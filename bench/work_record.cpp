// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's work as a learning platform records it (see work_record.h).
#include "bench/work_record.h"

#include <algorithm>

WorkRecord work_record;

void WorkRecord::Judged(int field, bool correct) {
  if (field >= 0 && field < kFields) right_[static_cast<std::size_t>(field)] = correct;
}

void WorkRecord::Done() {
  passed_ = true;
  best_at_done_ = std::max(best_at_done_, RightNow());
}

int WorkRecord::RightNow() const {
  return static_cast<int>(std::count(right_.begin(), right_.end(), true));
}

int WorkRecord::Score() const { return std::max(RightNow(), best_at_done_); }
