// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the pupil's entries against the fixed answers. A right entry
// turns green; a wrong one turns red and shows the word "ошибка" instead
// of what was typed. The comparison is of whole texts, character for
// character: nothing is trimmed and nothing is read as a number.
#pragma once

#include <string_view>

class TEdit;

inline constexpr std::string_view kWrongMark = "ошибка";
// A verdict as a screen reader hears it, in the field's description.
inline constexpr std::string_view kRightVerdict = "верно";
inline constexpr std::string_view kWrongVerdict = kWrongMark;

// True when the text is exactly the expected answer.
bool is_expected_answer(std::string_view text, std::string_view expected);

// Colours the field by its verdict (and on a wrong one writes kWrongMark
// into it), gives it the verdict's words as its accessible description;
// returns whether it was right.
bool judge_field(TEdit& field, std::string_view expected);
