// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's program state and the reset that puts the whole bench at
// rest: switch open, needles at zero, prompt and "Готово" hidden, all nine
// fields empty in black with no verdict, all table flags down. The reset
// reaches the controls through mainForm, since it also runs from FormCreate.
#include "bench/bench_state.h"

#include "app/main_form.h"
#include "bench/switch.h"

std::int32_t switch_on = 0;
std::int32_t table_ok[7] = {};

void reset_bench() {
  TmainForm& f = *mainForm;
  show_switch_position(f, false);
  switch_on = 0;
  f.Lbl_gotov->Hide();
  f.Lbl_rez->Hide();
  const auto division = {f.Edit_ca, f.Edit_cv};
  for (TEdit* value : division) value->SetText("");
  for (TEdit* value : division) value->SetFontColor(clBlack);
  const auto table = {f.Edit1, f.Edit2, f.Edit3, f.Edit4,
                      f.Edit5, f.Edit6, f.Edit7};
  for (TEdit* cell : table) cell->SetText("");
  for (TEdit* cell : table) cell->SetFontColor(clBlack);
  // No verdict is left for a screen reader either.
  for (TEdit* value : division) value->SetAccessibleDescription("");
  for (TEdit* cell : table) cell->SetAccessibleDescription("");
  for (std::int32_t& done : table_ok) done = 0;
}

void TmainForm::Btn_povtClick(TObject*) { reset_bench(); }
