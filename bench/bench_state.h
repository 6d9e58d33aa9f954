// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's program state beside its controls: the switch position and
// the seven done flags of the results table, and the reset that puts the
// whole bench at rest.
#pragma once

#include <cstdint>

// 0 while the switch is open; any other value counts as closed.
extern std::int32_t switch_on;
// One flag per table column I1, I2, I, U, R1, R2, R: 1 once judged right.
extern std::int32_t table_ok[7];

void reset_bench();
