// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil waits for: the window's creation with every built-in picture
// decoded, the switch with the task page's repaint, a page change with the
// window's repaint, and the table's check with the page's repaint.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <array>

#include "bench/bench_state.h"
#include "benchmarks/shown_window.h"
#include "platform/picture.h"

namespace {

// As the program's start does it: no picture decoded yet, then the window
// built and FormCreate run. Destroying it is not measured.
void BM_CreateWindow(benchmark::State& state) {
  for (auto _ : state) {
    platform::forget_built_in_pictures();
    Application.CreateForm(mainForm);
    benchmark::DoNotOptimize(mainForm);
    state.PauseTiming();
    Application.DestroyMainForm();
    mainForm = nullptr;
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// One click on the switch: each iteration closes or opens the circuit.
void BM_SwitchWithRepaint(benchmark::State& state) {
  ShownWindow window;
  TmainForm& f = window.form();
  f.Btn_exp1->Click();
  window.Repaint(f.GB2);
  for (auto _ : state) {
    f.vkl();
    window.Repaint(f.GB2);
  }
}
BENCHMARK(BM_SwitchWithRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

struct PageButton {
  const char* page;
  TButton* TmainForm::*button;
};
constexpr std::array<PageButton, 4> kPages = {
    {{"title", &TmainForm::Btn_tit},
     {"procedure", &TmainForm::Btn_teor},
     {"task", &TmainForm::Btn_exp1},
     {"questions", &TmainForm::Btn_vopr}}};

// A page button's click onto the page given by the argument, from the
// title page (or, for the title page, from the procedure page).
void BM_PageChange(benchmark::State& state) {
  ShownWindow window;
  TmainForm& f = window.form();
  const auto to = static_cast<std::size_t>(state.range(0));
  const std::size_t from = to == 0 ? 1 : 0;
  state.SetLabel(kPages[to].page);
  for (auto _ : state) {
    state.PauseTiming();
    (f.*kPages[from].button)->Click();
    window.Repaint(&f);
    state.ResumeTiming();
    (f.*kPages[to].button)->Click();
    window.Repaint(&f);
  }
}
BENCHMARK(BM_PageChange)
    ->DenseRange(0, 3)
    ->ArgName("page")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "проверить" under the results table with all seven cells filled in
// right, on a freshly reset bench.
void BM_CheckFullTable(benchmark::State& state) {
  ShownWindow window;
  TmainForm& f = window.form();
  f.Btn_exp1->Click();
  window.Repaint(f.GB2);
  const std::array<std::pair<TEdit*, const char*>, 7> answers = {
      {{f.Edit1, "1,6"},
       {f.Edit2, "0,4"},
       {f.Edit3, "2"},
       {f.Edit4, "5"},
       {f.Edit5, "3,125"},
       {f.Edit6, "12,5"},
       {f.Edit7, "2,5"}}};
  for (auto _ : state) {
    state.PauseTiming();
    reset_bench();
    for (const auto& [field, text] : answers) field->SetText(text);
    window.Repaint(f.GB2);
    state.ResumeTiming();
    f.Btn_provClick(f.Btn_prov);
    window.Repaint(f.GB2);
  }
}
BENCHMARK(BM_CheckFullTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
