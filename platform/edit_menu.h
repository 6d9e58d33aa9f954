// SPDX-License-Identifier: GPL-3.0-or-later
// The entry fields' context menu, as a Russian Windows edit control shows
// it: its items in order, with a separator where the system puts one, and
// no shortcut texts (these fields take Ctrl+letter as typed characters,
// so the system's shortcuts do not work in them). Shared by the toolkit
// backends; each maps an item to its own edit operation.
#pragma once

#include <array>

namespace platform {

enum class EditMenuItem { kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll };

struct EditMenuEntry {
  EditMenuItem item;
  const char* text;  // UTF-8
  bool separator_before;
};

inline constexpr std::array<EditMenuEntry, 6> kEditMenu = {{
    {EditMenuItem::kUndo, "Отменить", false},
    {EditMenuItem::kCut, "Вырезать", true},
    {EditMenuItem::kCopy, "Копировать", false},
    {EditMenuItem::kPaste, "Вставить", false},
    {EditMenuItem::kDelete, "Удалить", false},
    {EditMenuItem::kSelectAll, "Выделить все", true},
}};

}  // namespace platform
