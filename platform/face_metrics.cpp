// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring with the built-in faces' tables; see face_metrics.h.
#include "platform/face_metrics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/font_twins.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next character of `text` from `pos`, which it moves past it. A byte
// that does not start a well-formed UTF-8 sequence (an overlong one, a
// surrogate, past U+10FFFF) is one replacement character.
char32_t next_character(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, code = lead & 0x1Fu, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, code = lead & 0x0Fu, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, code = lead & 0x07u, least = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  if (pos + extra >= text.size()) {  // cut short
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += 1 + extra;
  return code;
}

std::optional<int> advance_of(const FaceTable& face, char32_t code) {
  const auto it = std::lower_bound(
      face.advances.begin(), face.advances.end(), code,
      [](const FaceAdvance& a, char32_t c) { return a.code < c; });
  if (it == face.advances.end() || it->code != code) return std::nullopt;
  return it->advance;
}

int kerning_of(const FaceTable& face, char32_t left, char32_t right) {
  const auto before = [](const FacePair& p, std::pair<char32_t, char32_t> k) {
    return p.left < k.first || (p.left == k.first && p.right < k.second);
  };
  const auto it = std::lower_bound(face.kerning.begin(), face.kerning.end(),
                                   std::pair{left, right}, before);
  if (it == face.kerning.end() || it->left != left || it->right != right)
    return 0;
  return it->value;
}

bool is_control(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

bool is_space(char32_t code) { return code == 0x20 || code == 0xA0; }

// The scripts a shaper splits a text into runs by; digits, punctuation and
// spaces belong to none and join the run they stand in.
enum class Script { Common, Latin, Greek, Cyrillic };

Script script_of(char32_t code) {
  if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
      (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7))
    return Script::Latin;
  if (code >= 0x370 && code <= 0x3FF) return Script::Greek;
  if (code >= 0x400 && code <= 0x4FF) return Script::Cyrillic;
  return Script::Common;
}

}  // namespace

const FaceTable& face_for(const TFont& font) {
  const FontTwin* twin = font_twin(font.name);
  const bool serif = twin && std::string_view(twin->twin) == "Liberation Serif";
  return serif ? kLiberationSerifItalic : kLiberationSansRegular;
}

int face_pixels(const TFont& font) {
  if (font.height < 0) return -font.height;
  return static_cast<int>(std::lround(font.height * 96.0 / 72.0));
}

bool face_has_character(const TFont& font, char32_t code) {
  return advance_of(face_for(font), code).has_value();
}

double face_text_width(const TFont& font, std::string_view utf8) {
  const FaceTable& face = face_for(font);
  long units = 0;
  // The previous character, when it may kern with the next one.
  std::optional<char32_t> previous;
  Script run = Script::Common;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t code = next_character(utf8, pos);
    const std::optional<int> advance = advance_of(face, code);
    const Script script = script_of(code);
    // Pairs kern inside a shaper's run and inside a word: a letter of
    // another script starts a new run (the shapers give a run its own
    // kerning), and a browser shapes each word on its own, so no pair
    // kerns across a space. Qt does kern a space with a few capitals (A,
    // L, P, T, V, Y) and the apostrophe beside it; leaving those pairs out
    // keeps the measure the wider of the two, by at most 2.1 px a pair at
    // the window's sizes, and none of them is in the window's texts.
    if (script != Script::Common && run != Script::Common && script != run)
      previous.reset();
    if (script != Script::Common) run = script;
    if (is_control(code) || !advance || is_space(code)) {
      if (!is_control(code)) units += advance.value_or(face.average_advance);
      previous.reset();
      continue;
    }
    if (previous) units += kerning_of(face, *previous, code);
    units += *advance;
    previous = code;
  }
  return static_cast<double>(units) * face_pixels(font) / face.units_per_em;
}

LineMetrics face_line_metrics(const TFont& font) {
  const FaceTable& face = face_for(font);
  const double pixels = face_pixels(font);
  const double scale = pixels / face.units_per_em;
  // A font given in points takes the original face's cell at its line's
  // height, as the backends do; one given by its characters' height, at
  // that height.
  const double cell_pixels =
      font.height < 0 ? pixels : (face.ascent + face.descent) * scale;
  return twin_line_metrics(font_twin(font.name), cell_pixels,
                           face.ascent * scale, face.descent * scale);
}

}  // namespace platform
