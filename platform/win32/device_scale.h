// SPDX-License-Identifier: GPL-3.0-or-later
// The one transform between the window as laid out (logical pixels, what
// the program reads back from Left, Top, Width, Height) and the window on
// the screen (device pixels, what the system's windows, fonts, drawing and
// mouse messages use). It is a single uniform scale, kept once for the
// form: 1 unless the form was fitted to a screen smaller than itself
// (forms.cpp). Every edge is rounded on its own, so two controls that
// touch as laid out still touch on the screen. Mouse positions are not
// brought back to the layout: a point is tested against a control's bounds
// on the screen, which is exact where a point rounded back would be off by
// one at an edge. This file decides nothing and asks the system for
// nothing.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace platform {

// The form's scale, 0 < scale <= 1.
double device_scale();
void set_device_scale(double scale);

// A coordinate or length as laid out, on the screen.
int to_device(int logical);
// A rectangle's edges, each on the screen.
RECT to_device(const RECT& logical);

}  // namespace platform
