// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the pupil's work as a learning platform is told it: the
// score counts the fields right at their latest check, and once "Готово"
// has been reached the work stays passed and its score does not fall
// below the best it had at a "Готово" (a bench started again is the same
// attempt). With no platform listening, a report goes nowhere.
#include "bench/work_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/work_report.h"

namespace {

// A step: field ≥ 0 judged right (+) or wrong (−), or "Готово" shown.
struct Step {
  int field;
  bool correct;
};
constexpr Step kDone{-1, true};
constexpr Step right(int field) { return {field, true}; }
constexpr Step wrong(int field) { return {field, false}; }

TEST(WorkRecord, ScoreAndPassFollowTheLatestChecks) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int score;
    bool passed;
  };
  const std::vector<Case> cases = {
      {"nothing checked", {}, 0, false},
      {"a right field", {right(0)}, 1, false},
      {"the same field right twice counts once", {right(3), right(3)}, 1, false},
      {"right, then wrong at its latest check", {right(2), wrong(2)}, 0, false},
      {"wrong, then corrected", {wrong(8), right(8)}, 1, false},
      {"all nine right and done",
       {right(0), right(1), right(2), right(3), right(4), right(5), right(6),
        right(7), right(8), kDone},
       9, true},
      {"done with the division values wrong",
       {wrong(0), wrong(1), right(2), right(3), right(4), right(5), right(6),
        right(7), right(8), kDone},
       7, true},
      {"a worse round after done keeps the score of done",
       {right(2), right(3), right(4), right(5), right(6), right(7), right(8),
        kDone, wrong(2), wrong(3), wrong(4), wrong(5), wrong(6), wrong(7),
        wrong(8)},
       7, true},
      {"a better round after done raises it",
       {right(2), right(3), right(4), right(5), right(6), right(7), right(8),
        kDone, right(0), right(1)},
       9, true},
      {"fields outside the record are ignored", {right(-2), right(9)}, 0, false},
  };
  for (const Case& c : cases) {
    WorkRecord record;
    for (const Step& s : c.steps) {
      if (s.field == kDone.field)
        record.Done();
      else
        record.Judged(s.field, s.correct);
    }
    EXPECT_EQ(record.Score(), c.score) << c.what;
    EXPECT_EQ(record.Passed(), c.passed) << c.what;
  }
}

TEST(WorkReport, GoesToTheInstalledListenerAloneAndNowhereWithout) {
  platform::report_judged({"I1", "1,6", "1,6", true});  // no one listens
  platform::report_score({1, 9, false});

  std::vector<std::string> heard;
  platform::set_work_listener(
      {.judged =
           [&](const platform::JudgedAnswer& a) {
             heard.push_back(std::string(a.id) + " " + std::string(a.response) +
                             (a.correct ? " right" : " wrong"));
           },
       .scored =
           [&](const platform::WorkScore& s) {
             heard.push_back(std::to_string(s.right) + "/" +
                             std::to_string(s.out_of) +
                             (s.passed ? " passed" : ""));
           }});
  platform::report_judged({"R", "2,4", "2,5", false});
  platform::report_score({8, 9, true});
  platform::set_work_listener({});
  platform::report_score({9, 9, true});
  EXPECT_EQ(heard, (std::vector<std::string>{"R 2,4 wrong", "8/9 passed"}));
}

}  // namespace
