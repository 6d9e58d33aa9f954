// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that includes the browser backend's system header.
#include <emscripten/emscripten.h>
