// SPDX-License-Identifier: GPL-3.0-or-later
// The meters as the program places them, from the JSON a Linux build writes
// (tests/support/bench_data.cpp makes the window on the layer alone and
// reads it: each meter's name, its picture's and needle's controls, its
// scale and reading, and for the switch open and closed the needle's
// picture, place, size and store image and the meter's words), so that the
// tests need no copy of bench/readings.h. Throws when there is no such
// JSON (linux_build.mjs says why).
import { readFileSync } from 'node:fs';

import { linuxBuildFile } from './linux_build.mjs';

let table = null;

// {meters: [{name, dial, needle, scale, reading, open, closed}]}, read once.
export function meterTable() {
  if (!table) {
    const file = linuxBuildFile('tests/bench_meters.json', 'The meters\' table',
      ['bench/readings.h', 'bench/switch.cpp', 'tests/support/bench_data.cpp']);
    table = JSON.parse(readFileSync(file, 'utf8'));
    if (!Array.isArray(table.meters) || table.meters.length === 0)
      throw new Error(`${file}: no meter in it`);
  }
  return table;
}

// Each needle's place and size with the circuit closed.
export function closedNeedles() {
  return meterTable().meters.map((m) => ({
    needle: m.needle, left: m.closed.left, top: m.closed.top, width: m.closed.width, height: m.closed.height,
  }));
}
