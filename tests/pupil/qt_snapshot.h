// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window as the random pupil's rules see it (bench_rules.h): the
// layer's snapshot with what Qt shows beside it (the focus widget, by its
// control's name; a store image whose widget is visible), and each pupil
// event in the rules' terms (the clicked widget by its control's name, a
// key by its name and modifiers). It judges nothing itself.
#pragma once

#include "app/main_form.h"
#include "tests/pupil/bench_rules.h"
#include "tests/pupil/pupil_event.h"

bench_rules::Snapshot take_snapshot(TmainForm& form);

bench_rules::Event bench_event(const PupilEvent& event, TmainForm& form);
