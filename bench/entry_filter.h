// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for characters typed into the bench's nine entry fields, which
// take unsigned decimal numbers with a decimal comma. It judges one typed
// character given the field's text before it; the field's typing limit
// applies afterwards. Text the program writes into a field is not judged.
#pragma once

#include <string_view>

// What a typed Windows-1251 character becomes: Backspace and digits pass
// unchanged; a full stop turns into a comma; a comma passes only while the
// text has none (even a selected one that it would replace counts);
// everything else gives 0, which discards it.
char filter_numeric_key(char key, std::string_view field_text);
