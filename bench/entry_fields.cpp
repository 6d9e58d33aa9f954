// SPDX-License-Identifier: GPL-3.0-or-later
// The nine key-press handlers of the bench's entry fields: each applies the
// numeric entry filter to the text of its own field.
#include "app/main_form.h"
#include "bench/entry_filter.h"

void TmainForm::Edit1KeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit1->Text());
}
void TmainForm::Edit2KeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit2->Text());
}
void TmainForm::Edit3KeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit3->Text());
}
void TmainForm::Edit4KeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit4->Text());
}
void TmainForm::Edit_caKeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit_ca->Text());
}
void TmainForm::Edit_cvKeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit_cv->Text());
}
void TmainForm::Edit5KeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit5->Text());
}
void TmainForm::Edit6KeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit6->Text());
}
void TmainForm::Edit7KeyPress(TObject*, char& Key) {
  Key = filter_numeric_key(Key, Edit7->Text());
}
