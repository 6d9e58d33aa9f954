// SPDX-License-Identifier: GPL-3.0-or-later
// Which character a key press types, decided once for every backend whose
// toolkit does not say it as Windows does (WM_CHAR is the system's own
// answer there): the character the window's key-press handlers get.
// Backspace types 8, or 127 with Ctrl; Enter 13; Esc 27, whatever else is
// held; Ctrl with a letter key 1 to 26 (the key's place, whatever the
// layout's letter); Alt or Cmd with any other key nothing (it is the
// system's or a menu's); and any other key the one printable character it
// types, or nothing (Tab, Delete, arrows, F-keys, a key typing several
// characters). A backend describes the key in these terms; nothing here
// knows a toolkit.
#pragma once

namespace platform {

enum class KeyName { Other, Backspace, Enter, Escape, Letter };

struct KeyStroke {
  KeyName name = KeyName::Other;
  char letter = 0;  // 'A'..'Z' for a letter key, by its place
  bool ctrl = false;
  bool alt = false;   // Alt, or Cmd on a Mac
  char32_t text = 0;  // the one character the key's text is; 0 for none
};

// The character typed, as a Unicode code point; 0 when the key types none.
constexpr char32_t typed_character(const KeyStroke& key) {
  switch (key.name) {
    case KeyName::Backspace:
      return key.ctrl ? 0x7F : 0x08;
    case KeyName::Enter:
      return 0x0D;
    case KeyName::Escape:
      return 0x1B;
    default:
      break;
  }
  if (key.alt) return 0;
  if (key.ctrl)
    return key.name == KeyName::Letter && key.letter >= 'A' && key.letter <= 'Z'
               ? static_cast<char32_t>(key.letter - 'A' + 1)
               : 0;
  if (key.text < 0x20 || key.text == 0x7F) return 0;
  return key.text;
}

}  // namespace platform
