// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251, the program's code page: key-press handlers see one byte per
// typed character. Conversion of single characters both ways, shared by the
// backends; nothing here knows a toolkit.
#pragma once

namespace platform {

// The Windows-1251 byte for a character, '?' where it has none; and back.
char to_cp1251(char32_t code_point);
char32_t from_cp1251(char byte);

}  // namespace platform
