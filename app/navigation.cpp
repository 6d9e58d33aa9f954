// SPDX-License-Identifier: GPL-3.0-or-later
// Page navigation: each page button gives its frame the page width and the
// other three 0, always in the order GB0, GB1, GB2, GB3; nothing else
// changes. "выход" leaves a page for the title page, and the title page for
// good.
#include "app/main_form.h"

namespace {

void show_page(TmainForm& f, const TGroupBox* page) {
  for (TGroupBox* frame : {f.GB0, f.GB1, f.GB2, f.GB3})
    frame->SetWidth(frame == page ? page_width : 0);
}

}  // namespace

void TmainForm::Btn_titClick(TObject*) { show_page(*this, GB0); }
void TmainForm::Btn_teorClick(TObject*) { show_page(*this, GB1); }
void TmainForm::Btn_exp1Click(TObject*) { show_page(*this, GB2); }
void TmainForm::Btn_voprClick(TObject*) { show_page(*this, GB3); }

void TmainForm::Btn_closeClick(TObject*) {
  if (GB0->Width() == page_width)
    Close();
  else
    Btn_tit->Click();
}
