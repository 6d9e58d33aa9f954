// Placeholder bench until the bench lands: state, reset and handlers that
// do nothing, so the window can be built and shown.
#include "app/main_form.h"
#include "bench/bench_state.h"

std::int32_t switch_on = 0;
std::int32_t table_ok[7] = {};

void reset_bench() {}
void define_bench(TmainForm&) {}

void TmainForm::Btn_povtClick(TObject*) {}
void TmainForm::Img_klchClick(TObject*) {}
void TmainForm::vkl() {}
void TmainForm::Edit1KeyPress(TObject*, char&) {}
void TmainForm::Edit2KeyPress(TObject*, char&) {}
void TmainForm::Edit3KeyPress(TObject*, char&) {}
void TmainForm::Edit4KeyPress(TObject*, char&) {}
void TmainForm::Edit_caKeyPress(TObject*, char&) {}
void TmainForm::Edit_cvKeyPress(TObject*, char&) {}
void TmainForm::Edit5KeyPress(TObject*, char&) {}
void TmainForm::Edit6KeyPress(TObject*, char&) {}
void TmainForm::Edit7KeyPress(TObject*, char&) {}
void TmainForm::Btn_prClick(TObject*) {}
void TmainForm::Btn_provClick(TObject*) {}
