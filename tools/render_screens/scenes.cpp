// SPDX-License-Identifier: GPL-3.0-or-later
// The README's screens as the pupil reaches them: the four pages, then the
// bench with the circuit closed and the whole table filled in and checked.
#include "scenes.h"

#include "app/main_form.h"

namespace {

// The right answers, as the table shows them after checking.
void fill_right_table(TmainForm& f) {
  const std::pair<TEdit*, const char*> entries[] = {
      {f.Edit1, "1,6"},   {f.Edit2, "0,4"},  {f.Edit3, "2"},  {f.Edit4, "5"},
      {f.Edit5, "3,125"}, {f.Edit6, "12,5"}, {f.Edit7, "2,5"}};
  for (const auto& [field, text] : entries) field->SetText(text);
}

}  // namespace

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> list = {
      {"title.png", "Титульный лист", [](TmainForm&) {}},
      {"procedure.png", "Ход работы",
       [](TmainForm& f) { f.Btn_teor->Click(); }},
      {"task.png", "Задание: стенд в покое",
       [](TmainForm& f) { f.Btn_exp1->Click(); }},
      {"task_done.png",
       "Задание: ключ замкнут, таблица заполнена верно и проверена",
       [](TmainForm& f) {
         f.Img_klch->Click();
         fill_right_table(f);
         f.Btn_prov->Click();
       }},
      {"questions.png", "Контрольные вопросы",
       [](TmainForm& f) { f.Btn_vopr->Click(); }},
  };
  return list;
}
