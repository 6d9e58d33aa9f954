// SPDX-License-Identifier: GPL-3.0-or-later
// The typing limit's counting and cutting; see typing_limit.h.
#include "platform/typing_limit.h"

#include <algorithm>

namespace platform {
namespace {

bool continues_utf8(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// Only the second half of a surrogate pair matches, so a pair is counted once, at its first half.
bool low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The length of the first line, and where a cut to `room` characters
// falls in it; `continues` tells a unit that goes on a character.
template <class Char, class Continues>
std::size_t fitting_length(std::basic_string_view<Char> text, int room,
                           Continues continues) {
  std::size_t end = text.size();
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == Char('\r') || text[i] == Char('\n')) {
      end = i;
      break;
    }
  int taken = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (continues(text[i])) continue;
    // Tested at a character's first unit, before it is counted, so the continuing units of the
    // last character taken stay in. With room 2, "aéb" in UTF-8 is cut at index 3, after both
    // bytes of é.
    if (taken == room) return i;
    ++taken;
  }
  return end;
}

}  // namespace

int character_count(std::string_view utf8) {
  return static_cast<int>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return !continues_utf8(c); }));
}

char32_t first_character(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const int extra = lead < 0x80    ? 0
                    : lead >= 0xF0 ? 3
                    : lead >= 0xE0 ? 2
                    : lead >= 0xC0 ? 1
                                   : -1;
  // The size check keeps the loop below from reading past the end of a text cut short inside a
  // character.
  if (extra < 0 || utf8.size() < static_cast<std::size_t>(extra) + 1)
    return 0xFFFD;
  // The mask keeps the lead byte's payload bits, and each further byte adds six: E2 82 AC gives 2,
  // then 0x82, then 0x20AC.
  char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if (!continues_utf8(utf8[static_cast<std::size_t>(i)])) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  }
  return code;
}

int character_count(std::u16string_view utf16) {
  return static_cast<int>(
      std::count_if(utf16.begin(), utf16.end(),
                    [](char16_t c) { return !low_surrogate(c); }));
}

int typing_room(int limit, int text_characters, int selected_characters) {
  if (limit <= 0) return kNoLimit;
  // Text over the limit would give a negative room, which fitting_length never matches and so
  // would not cut; hence the floor of 0. Limit 10 with 10 characters, 3 selected, leaves 3.
  return std::max(0, limit - (text_characters - selected_characters));
}

std::string fitting_paste(std::string_view pasted, int room) {
  return std::string(
      pasted.substr(0, fitting_length(pasted, room, continues_utf8)));
}

std::u16string fitting_paste(std::u16string_view pasted, int room) {
  return std::u16string(
      pasted.substr(0, fitting_length(pasted, room, low_surrogate)));
}

}  // namespace platform
