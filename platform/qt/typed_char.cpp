// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/typed_char.h"

#include <QKeyEvent>

#include "platform/qt/peer.h"
#include "platform/typed_key.h"

namespace platform {

// The key in the shared rule's terms (typed_key.h): by its key code and
// modifiers first, since the event's text differs between X servers and
// synthetic test events; the text only for the character a key types.
std::optional<char> typed_char(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers mods = event.modifiers();
  KeyStroke stroke;
  if (key == Qt::Key_Backspace)
    stroke.name = KeyName::Backspace;
  else if (key == Qt::Key_Return || key == Qt::Key_Enter)
    stroke.name = KeyName::Enter;
  else if (key == Qt::Key_Escape)
    stroke.name = KeyName::Escape;
  else if (key >= Qt::Key_A && key <= Qt::Key_Z)
    stroke = {KeyName::Letter, static_cast<char>('A' + (key - Qt::Key_A))};
  stroke.ctrl = (mods & Qt::ControlModifier) != 0;
  stroke.alt = (mods & Qt::AltModifier) != 0;
  const QString text = event.text();
  if (!text.isEmpty()) stroke.text = text.toUcs4().value(0);
  const char32_t typed = typed_character(stroke);
  if (typed == 0) return std::nullopt;
  return to_cp1251(typed);
}

}  // namespace platform
