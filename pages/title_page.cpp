// SPDX-License-Identifier: GPL-3.0-or-later
// The title page (GB0): the photograph of pylons in its thin frame, the
// lab's title lettering and the author's credit line. The controls are
// defined once, with the window; no code reads or changes them afterwards.
#include "app/main_form.h"

void define_title_page(TmainForm& f) {
  TGroupBox* page = f.GB0;

  // One row per control, kept on one line each so the page reads as a table.
  // clang-format off
  // The frame leaves a one-pixel gap around the photograph on every side.
  // A screen reader skips the photograph and reads the lettering's words.
  f.Shape1 = page->Add<TShape>({.name = "Shape1", .left = 22, .top = 38, .width = 280, .height = 180, .pen = clWindowFrame});
  f.Image1 = page->Add<TImage>({.name = "Image1", .left = 24, .top = 40, .width = 276, .height = 176, .picture = "pylons.jpg", .accessible_role = TAccessibleRole::Hidden});
  f.Image2 = page->Add<TImage>({.name = "Image2", .left = 312, .top = 64, .width = 385, .height = 97, .picture = "title_lettering.gif", .accessible_name = "Изучение параллельного соединения проводников"});
  f.Label1 = page->Add<TLabel>({.name = "Label1", .left = 20, .top = 222, .width = 219, .height = 21, .caption = "Н. А. Ветрова, г. Калуга, 2006", .font = {.name = "Arial Unicode MS", .height = -16, .color = clWindowFrame}});
  // clang-format on
}
