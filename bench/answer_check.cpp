// SPDX-License-Identifier: GPL-3.0-or-later
// The two "проверить" buttons. Btn_pr judges the two division values and
// has no bearing on "Готово". Btn_prov judges the seven table cells, raises
// the done flag of every right one (a flag never falls here) and shows
// "Готово" once all seven flags are up; it never hides it.
#include "bench/answer_check.h"

#include <numeric>
#include <string>

#include "app/main_form.h"
#include "bench/bench_state.h"

namespace {

using F = TmainForm;

struct Answer {
  TEdit* F::*field;
  std::string_view expected;
};

// The instruments' division values: 0,1 A and 0,5 V.
constexpr Answer kDivisionValues[] = {{&F::Edit_ca, "0,1"},
                                      {&F::Edit_cv, "0,5"}};

// The table in column order I1, I2, I, U, R1, R2, R; index i goes with
// table_ok[i]. R1 = 5/1,6, R2 = 5/0,4 and R = 5/2 ohms.
constexpr Answer kTable[7] = {{&F::Edit1, "1,6"},   {&F::Edit2, "0,4"},
                              {&F::Edit3, "2"},     {&F::Edit4, "5"},
                              {&F::Edit5, "3,125"}, {&F::Edit6, "12,5"},
                              {&F::Edit7, "2,5"}};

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
  for (const Answer& answer : kDivisionValues)
    judge_field(*(this->*answer.field), answer.expected);
}

void TmainForm::Btn_provClick(TObject*) {
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    if (judge_field(*(this->*kTable[i].field), kTable[i].expected))
      table_ok[i] = 1;
  }
  if (std::accumulate(std::begin(table_ok), std::end(table_ok), 0) == 7)
    Lbl_gotov->Show();
}
