// SPDX-License-Identifier: GPL-3.0-or-later
// What a paste into an entry field leaves, whichever way it comes (the
// keyboard's Shift+Insert, an edit menu's "Вставить"): cut to the typing
// limit in characters, never inside a character outside the Basic
// Multilingual Plane; a field already over its limit (showing what the
// program set) takes nothing; a field without a limit takes it whole.
#pragma once

#include "app/main_form.h"

struct PasteCase {
  TEdit* TmainForm::*field;
  const char* shown;  // set by the program, as "ошибка" is
  const char* clipboard;
  const char* after;
};

inline constexpr PasteCase kPasteCases[] = {
    {&TmainForm::Edit1, "", "12345678", "12345"},
    {&TmainForm::Edit1, "", "98765,4", "98765"},
    {&TmainForm::Edit1, "ошибка", "2,5", "ошибка"},  // already over
    {&TmainForm::Edit4, "1,", "234", "1,234"},
    {&TmainForm::Edit_ca, "", "12345678", "12345678"},  // no limit
    {&TmainForm::Edit1, "",
     "\U0001F600\U0001F600\U0001F600\U0001F600"
     "\U0001F600\U0001F600",
     "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
    {&TmainForm::Edit1, "\U0001F600", "1234", "\U0001F6001234"},
    {&TmainForm::Edit1, "123", "4\U0001F600\U0001F600", "1234\U0001F600"},
};
