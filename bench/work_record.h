// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's work in this run as a learning platform records it: each of
// the nine judged fields' verdict at its latest check, and whether "Готово"
// has been reached. The score is the number of fields right at their
// latest check. "повторить" empties the bench but the run is the same
// attempt: once "Готово" has been reached the work stays passed, and its
// score never falls below the best it had at a "Готово", so a teacher reads
// what the pupil achieved rather than the state of a bench started again.
// Nothing here is shown in the window or touches a control.
#pragma once

#include <array>

class WorkRecord {
 public:
  // The two division values, then the table's seven cells.
  static constexpr int kFields = 9;

  // A field judged right or wrong (0 ≤ field < kFields).
  void Judged(int field, bool correct);
  // "Готово" is shown.
  void Done();

  int Score() const;
  bool Passed() const { return passed_; }

 private:
  int RightNow() const;

  std::array<bool, kFields> right_{};
  bool passed_ = false;
  int best_at_done_ = 0;
};

// The one record of this run, kept across page changes and "повторить".
extern WorkRecord work_record;
