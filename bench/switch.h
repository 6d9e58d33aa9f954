// SPDX-License-Identifier: GPL-3.0-or-later
// The two positions of the circuit switch as the bench shows them: the
// switch picture and the four needles, each needle with its picture and
// place, and what a screen reader is told of each meter. Used by the
// switch's click (vkl) and by the reset; neither the switch state nor the
// results prompt is touched here.
#pragma once

#include "app/main_form.h"

// Gives the switch picture and the four needles the closed position
// (needles on their readings) or the open one (needles at zero), and each
// meter's picture the description of its needle there.
void show_switch_position(TmainForm& f, bool closed);
