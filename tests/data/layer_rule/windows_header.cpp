// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that includes Windows' own header (any spelling).
// clang-format off
#  include <Windows.h>
