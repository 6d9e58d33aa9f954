// SPDX-License-Identifier: GPL-3.0-or-later
// A program file that includes Xlib.
#include <X11/Xlib.h>
