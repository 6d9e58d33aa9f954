// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure page (GB1): the aim and the equipment in their grey frames,
// the nine steps of the work, and the picture of the two equalities that the
// last step asks the pupil to check. Defined once, with the window; no code
// reads or changes these controls afterwards.
#include "app/main_form.h"

namespace {

const TFont kHeading = {.name = "Arial", .height = -24, .color = clMaroon};
const TFont kBody = {.name = "Arial", .height = -19, .color = clMenuText};
const TFont kSteps = {.name = "Times New Roman",
                      .height = -19,
                      .color = clMenuText,
                      .italic = true};

// The steps, one to a line and unnumbered; the label wraps each inside its
// width.
constexpr const char* kProcedure =
    "Начертите схему электрической цепи, состоящей из источника "
    "электрического тока, ключа и двух проводников, соединённых "
    "параллельно.\r\n"
    "Соберите электрическую цепь по этой схеме.\r\n"
    "Включите амперметр в неразветвлённую часть цепи. Измерьте силу тока I "
    "в цепи.\r\n"
    "Включите амперметр последовательно с первым проводником. Измерьте силу "
    "тока I1, проходящего через первый проводник.\r\n"
    "Включите амперметр последовательно со вторым проводником. Измерьте силу "
    "тока I2, проходящего через второй проводник.\r\n"
    "Измерьте напряжение U на концах проводников, соединённых "
    "параллельно.\r\n"
    "Результаты измерений запишите в таблицу.\r\n"
    "Вычислите сопротивления R1 — первого проводника, R2 — второго "
    "проводника и R — общее сопротивление параллельно соединённых "
    "проводников.\r\n"
    "Проверьте выполнение равенств:";

}  // namespace

void define_procedure_page(TmainForm& f) {
  TGroupBox* page = f.GB1;

  // One row per control, kept on one line each so the page reads as a table.
  // Wrapping labels keep their width and take the height of their lines.
  // The equalities picture is read by the words the last step announces it
  // with, and by the equalities it shows.
  // clang-format off
  f.Shape2 = page->Add<TShape>({.name = "Shape2", .left = 24, .top = 162, .width = 745, .height = 55, .pen = clGray});
  f.Shape3 = page->Add<TShape>({.name = "Shape3", .left = 24, .top = 52, .width = 745, .height = 53, .pen = clGray});
  f.Label2 = page->Add<TLabel>({.name = "Label2", .left = 8, .top = 24, .width = 145, .height = 27, .caption = "Цель работы", .font = kHeading});
  f.Label3 = page->Add<TLabel>({.name = "Label3", .left = 8, .top = 136, .width = 163, .height = 27, .caption = "Оборудование", .font = kHeading});
  f.Label4 = page->Add<TLabel>({.name = "Label4", .left = 8, .top = 224, .width = 129, .height = 27, .caption = "Ход работы", .font = kHeading});
  f.Label5 = page->Add<TLabel>({.name = "Label5", .left = 32, .top = 56, .width = 697, .height = 22, .caption = "Экспериментально проверить законы параллельного соединения проводников.", .font = kBody, .word_wrap = true});
  f.Label6 = page->Add<TLabel>({.name = "Label6", .left = 32, .top = 248, .width = 662, .height = 294, .caption = kProcedure, .font = kSteps, .word_wrap = true});
  f.Label7 = page->Add<TLabel>({.name = "Label7", .left = 32, .top = 168, .width = 729, .height = 44, .caption = "Источник электрического тока (батарейка), два проводника, амперметр, вольтметр, ключ, соединительные провода.", .font = kBody, .word_wrap = true});
  f.Image3 = page->Add<TImage>({.name = "Image3", .left = 128, .top = 552, .width = 371, .height = 83, .picture = "equalities.gif", .accessible_name = "равенства", .accessible_description = "I = I1 + I2; 1/R = 1/R1 + 1/R2;"});
  // clang-format on
}
