// SPDX-License-Identifier: GPL-3.0-or-later
// The probe of the start-up harnesses: it ends the process right after a
// window's first frame has been painted and handed to the display, and
// prints when that was and the peak memory so far, so that a script can
// compare programs' start to first frame side by side.
#pragma once

#include <functional>

class QWidget;

// Once the window has painted its first frame, prints
//   first_frame_us <microseconds since the Unix epoch, real-time clock>
//   first_frame_peak_kib <peak resident memory so far, KiB>
// on stdout. Without `ready` it then ends the process with status 0. With
// it, the loop goes on, and at the first turn where ready() holds it prints
//   ready_us <microseconds since the Unix epoch>
// and ends the process.
void quit_on_first_frame(QWidget* window, std::function<bool()> ready = {});

// Gives `window` what every reference harness shares with the program's
// window: its caption, its client size and a white background.
void make_reference_window(QWidget& window);

// Places `window` where the program's 1590 × 790 window is centred, arms
// the probe, shows it and runs the loop.
int show_until_first_frame(QWidget& window);
