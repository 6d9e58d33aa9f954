// SPDX-License-Identifier: GPL-3.0-or-later
// The entry fields' typing limit, decided once for every backend: a field
// holds at most its limit of characters (Unicode code points, so a
// character outside the Basic Multilingual Plane, an emoji, counts once
// and is never cut in half). A typed character goes in only while the
// text less its selection leaves room; a paste takes its first line, cut
// to the room. Text the program sets is never cut. Pure: each backend asks
// here and edits its own field.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The characters of a UTF-8 text (its code points).
int character_count(std::string_view utf8);
// The first character of a UTF-8 text as a code point (0 for an empty
// text, U+FFFD for a byte that starts none).
char32_t first_character(std::string_view utf8);
// The characters of a UTF-16 text (code points: a surrogate pair is one).
int character_count(std::u16string_view utf16);

// How many characters may still go into a field of `limit` (0 for none)
// that holds `text_characters`, `selected_characters` of them selected
// (they are replaced by what goes in).
int typing_room(int limit, int text_characters, int selected_characters);
constexpr int kNoLimit = 1 << 30;  // the room of a field without a limit

// What a paste puts into a field with `room` characters left: the pasted
// text's first line (up to its first CR or LF), cut to `room` characters,
// never inside one. UTF-8 and UTF-16 alike.
std::string fitting_paste(std::string_view pasted, int room);
std::u16string fitting_paste(std::u16string_view pasted, int room);

}  // namespace platform
