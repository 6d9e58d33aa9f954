// SPDX-License-Identifier: GPL-3.0-or-later
// The two "проверить" buttons. Btn_pr judges the two division values and
// has no bearing on "Готово". Btn_prov judges the seven table cells, raises
// the done flag of every right one (a flag never falls here) and shows
// "Готово" once all seven flags are up; it never hides it. The right
// answers are worked out here from the meters' readings (bench/readings.h).
// Every judgement, and the score after each check, goes into the record of
// the pupil's work and to a learning platform if one listens
// (bench/work_record.h, platform/work_report.h).
#include "bench/answer_check.h"

#include <numeric>
#include <string>

#include "app/main_form.h"
#include "bench/bench_state.h"
#include "bench/decimal_comma.h"
#include "bench/readings.h"
#include "bench/work_record.h"
#include "platform/work_report.h"

namespace {

using F = TmainForm;
using readings::Thousandths;

struct Answer {
  TEdit* F::*field;
  Thousandths value;  // written as the pupil must type it by decimal_comma
  const char* id;     // the field in the record of the pupil's work
};

// What the meters read with the circuit closed.
constexpr Thousandths kI1 = readings::kAmmeterA1.reading;
constexpr Thousandths kI2 = readings::kAmmeterA2.reading;
constexpr Thousandths kI = readings::kAmmeterA.reading;
constexpr Thousandths kU = readings::kVoltmeter.reading;

// Ohm's law, R = U / I, in thousandths of an ohm.
constexpr Thousandths ohms(Thousandths volts, Thousandths amperes) {
  return volts * 1000 / amperes;
}
static_assert(ohms(kU, kI1) * kI1 == kU * 1000 &&
                  ohms(kU, kI2) * kI2 == kU * 1000 &&
                  ohms(kU, kI) * kI == kU * 1000,
              "every resistance is a whole number of thousandths of an ohm");

// The instruments' division values: full scale over the number of divisions.
constexpr Answer kDivisionValues[] = {
    {&F::Edit_ca, readings::division_value(readings::kAmmeterScale),
     "division-A"},
    {&F::Edit_cv, readings::division_value(readings::kVoltmeterScale),
     "division-V"}};

// The table in column order I1, I2, I, U, R1, R2, R; index i goes with
// table_ok[i]. Both conductors and the pair have U across them.
constexpr Answer kTable[7] = {{&F::Edit1, kI1, "I1"},
                              {&F::Edit2, kI2, "I2"},
                              {&F::Edit3, kI, "I"},
                              {&F::Edit4, kU, "U"},
                              {&F::Edit5, ohms(kU, kI1), "R1"},
                              {&F::Edit6, ohms(kU, kI2), "R2"},
                              {&F::Edit7, ohms(kU, kI), "R"}};
static_assert(std::size(kDivisionValues) + std::size(kTable) ==
              WorkRecord::kFields);

// Judges one field, records the verdict as field `index` of the pupil's
// work and reports it with the text the pupil had typed.
bool judge_answer(TEdit& field, const Answer& answer, int index) {
  const std::string typed = field.Text();
  const std::string expected = decimal_comma(answer.value);
  const bool right = judge_field(field, expected);
  work_record.Judged(index, right);
  platform::report_judged({answer.id, typed, expected, right});
  return right;
}

void report_work() {
  platform::report_score(
      {work_record.Score(), WorkRecord::kFields, work_record.Passed()});
}

}  // namespace

bool judge_field(TEdit& field, std::string_view expected) {
  if (is_expected_answer(field.Text(), expected)) {
    field.SetFontColor(clGreen);
    field.SetAccessibleDescription(std::string(kRightVerdict));
    return true;
  }
  field.SetFontColor(clRed);
  field.SetText(std::string(kWrongMark));
  field.SetAccessibleDescription(std::string(kWrongVerdict));
  return false;
}

void TmainForm::Btn_prClick(TObject*) {
  int index = 0;
  for (const Answer& answer : kDivisionValues)
    judge_answer(*(this->*answer.field), answer, index++);
  report_work();
}

void TmainForm::Btn_provClick(TObject*) {
  constexpr int first = static_cast<int>(std::size(kDivisionValues));
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    if (judge_answer(*(this->*kTable[i].field), kTable[i],
                     first + static_cast<int>(i)))
      table_ok[i] = 1;
  }
  if (std::accumulate(std::begin(table_ok), std::end(table_ok), 0) == 7) {
    Lbl_gotov->Show();
    work_record.Done();
  }
  report_work();
}
