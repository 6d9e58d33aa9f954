// SPDX-License-Identifier: GPL-3.0-or-later
// The questions page (GB3): the two review questions on a white card.
// Defined once, with the window; no code reads or changes these controls
// afterwards.
#include "app/main_form.h"

namespace {

// Each question is numbered with a full stop and two spaces; three line
// breaks set them apart.
constexpr const char* kQuestions =
    "1.  Как определяется сила тока и напряжение в цепи, состоящей из "
    "параллельно соединённых проводников?\r\n\r\n\r\n"
    "2.  Как найти общее сопротивление цепи, состоящей из параллельно "
    "соединённых проводников?";

}  // namespace

void define_questions_page(TmainForm& f) {
  TGroupBox* page = f.GB3;

  // The card comes first so the questions are drawn over it.
  // clang-format off
  f.Shape10 = page->Add<TShape>({.name = "Shape10", .left = 24, .top = 32, .width = 700, .height = 361, .pen = clGray, .filled = true});
  f.Label44 = page->Add<TLabel>({.name = "Label44", .left = 48, .top = 40, .width = 627, .height = 162, .caption = kQuestions, .font = {.name = "Arial", .height = -24, .color = clWindowText}, .word_wrap = true});
  // clang-format on
}
