// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/typed_char.h"

#include <QKeyEvent>

#include "platform/qt/peer.h"

namespace platform {

// Tests run in a fixed order: named keys, then Alt, then Ctrl, and the event's text last.
// Alt+Enter therefore still gives 13, while Alt+letter gives nothing.
std::optional<char> typed_char(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers mods = event.modifiers();
  switch (key) {
    case Qt::Key_Backspace:
      // Ctrl+Backspace types character 127, as on Windows.
      return (mods & Qt::ControlModifier) ? '\x7f' : '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Escape:
      return '\x1b';
    default:
      break;
  }
  if (mods & Qt::AltModifier) return std::nullopt;
  if (mods & Qt::ControlModifier) {
    // Letters count from 1: Ctrl+C gives 67 - 65 + 1 = 3.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
      return static_cast<char>(key - Qt::Key_A + 1);
    return std::nullopt;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  // Only the first code point is used; UCS-4 keeps a surrogate pair whole.
  const char32_t cp = text.toUcs4().value(0);
  if (cp < 0x20 || cp == 0x7F) return std::nullopt;  // Tab, Delete, ...
  return to_cp1251(cp);
}

}  // namespace platform
