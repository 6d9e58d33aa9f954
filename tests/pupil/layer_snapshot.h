// SPDX-License-Identifier: GPL-3.0-or-later
// The piece of the random pupil's snapshot (bench_rules.h) that the control
// layer itself holds: page frames, switch and flags from the program's
// state, each field's text, colour and words for a screen reader, the
// needles' places and the store pictures they and the switch show, the
// meters' words, the prompts and the picture store. It reads no toolkit:
// the focus, and anything a toolkit shows beyond the layer's settings, is
// each backend's test's own to add. Also the layer's controls by name.
#pragma once

#include <string>

#include "app/main_form.h"
#include "tests/pupil/bench_rules.h"

// Every snapshot piece the layer holds; `focus` is left empty.
bench_rules::Snapshot layer_snapshot(TmainForm& form);

// The control of that name anywhere in the window, or nullptr.
TControl* find_control(TWinControl& parent, const std::string& name);
