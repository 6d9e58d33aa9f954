// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own settings, its creation and destruction, and its key
// handler. The pages' controls come from their definition files.
#include "app/main_form.h"

#include "app/screen_mode.h"
#include "bench/bench_state.h"
#include "bench/work_record.h"
#include "platform/display_settings.h"

TmainForm* mainForm = nullptr;
std::uint16_t saved_width = 0;
std::uint16_t saved_height = 0;

TmainForm::TmainForm()
    : TForm({.caption = "Лабораторные работы, 8 класс",
             .client_width = 1584,
             .client_height = 752,
             .color = clWhite,
             .font = {.name = "MS Sans Serif", .height = -11},
             .centered = true,
             .icon = "icon.gif"}) {
  XPManifest1 = AddComponent<TXPManifest>();
  define_window_frame(*this);
  define_title_page(*this);
  define_questions_page(*this);
  define_bench(*this);
  define_procedure_page(*this);
  OnCreate = on(&TmainForm::FormCreate);
  OnDestroy = on(&TmainForm::FormDestroy);
  OnKeyPress = on(&TmainForm::FormKeyPress);
}

void TmainForm::FormCreate(TObject*) {
  // The size in force now, unless an earlier run changed it and ended
  // before it could ask for it back: then the size before that change.
  const auto [width, height] = platform::display_size_before_change();
  saved_width = static_cast<std::uint16_t>(width);
  saved_height = static_cast<std::uint16_t>(height);
  set_screen_mode(1600, 900);
  mainForm->SetOuterSize(1590, 790);
  GB0->SetWidth(page_width);
  GB1->SetWidth(0);
  GB2->SetWidth(0);
  GB3->SetWidth(0);
  GB2->SetDoubleBuffered(true);
  reset_bench();
  // A new run begins a new record of the pupil's work.
  work_record = WorkRecord{};
}

void TmainForm::FormDestroy(TObject*) {
  set_screen_mode(saved_width, saved_height);
}

void TmainForm::FormKeyPress(TObject*, char& Key) {
  if (Key == 27) Close();
}
