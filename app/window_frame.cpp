// SPDX-License-Identifier: GPL-3.0-or-later
// The four page frames, stacked on one rectangle, and the button bar below
// them. A frame is shown by giving it the page width; the others are 0 wide.
#include "app/main_form.h"

namespace {

const TFont kArial24 = {.name = "Arial", .height = -24, .color = clWindowText};
const TFont kCaption = {.name = "Arial", .height = -24, .color = clWindowFrame};

ControlProps frame(const char* name, const char* caption, int tab_order,
                   int width = 0) {
  return {.name = name, .left = 8, .top = 8, .width = width, .height = 690,
          .caption = caption, .font = kCaption, .tab_order = tab_order};
}

ControlProps bar_button(const char* name, int left, int width,
                        const char* caption, int tab_order,
                        TNotifyEvent handler) {
  return {.name = name, .left = left, .top = 708, .width = width, .height = 28,
          .caption = caption, .font = kArial24, .tab_order = tab_order,
          .on_click = std::move(handler), .accessible_name = caption};
}

}  // namespace

void define_window_frame(TmainForm& f) {
  using F = TmainForm;
  // In the definition the task page is the one shown; FormCreate shows the
  // title page before the window appears.
  f.GB0 = f.Add<TGroupBox>(frame("GB0", "Лабораторная работа", 0));
  f.Btn_tit = f.Add<TButton>(bar_button("Btn_tit", 12, 189, "титульный лист", 1, f.on(&F::Btn_titClick)));
  f.Btn_teor = f.Add<TButton>(bar_button("Btn_teor", 220, 160, "ход работы", 2, f.on(&F::Btn_teorClick)));
  f.Btn_exp1 = f.Add<TButton>(bar_button("Btn_exp1", 396, 160, "задание", 3, f.on(&F::Btn_exp1Click)));
  f.Btn_vopr = f.Add<TButton>(bar_button("Btn_vopr", 572, 160, "вопросы", 4, f.on(&F::Btn_voprClick)));
  f.Btn_close = f.Add<TButton>(bar_button("Btn_close", 1384, 160, "выход", 5, f.on(&F::Btn_closeClick)));
  f.GB3 = f.Add<TGroupBox>(frame("GB3", "Контрольные вопросы", 6));
  f.GB2 = f.Add<TGroupBox>(frame("GB2", "Изучение параллельного соединения проводников", 7, page_width));
  f.GB1 = f.Add<TGroupBox>(frame("GB1", "Ход работы", 8));
}
