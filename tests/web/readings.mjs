// SPDX-License-Identifier: GPL-3.0-or-later
// The needles' places and sizes with the circuit closed, read from the
// meters' table in bench/readings.h (the one the program places them by),
// so that the tests need no copy of it. Each meter's needle is the image
// named Img_str_ and the meter's name. Throws when the table cannot be read.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { kSourceDir } from './layout.mjs';

export function closedNeedles(file = join(kSourceDir, 'bench', 'readings.h')) {
  const source = readFileSync(file, 'utf8');
  const meter = /inline constexpr Meter k\w+ = \{([^;]*)\};/g;
  const out = [];
  for (const [, body] of source.matchAll(meter)) {
    const name = /\.name = "([^"]+)"/.exec(body);
    const closed = /\.closed = \{\{"[^"]+", (\d+), (\d+)\}, \{(\d+), (\d+)\}\}/.exec(body);
    if (!name || !closed) throw new Error(`bench/readings.h: a meter without name or closed needle: ${body}`);
    const [, width, height, left, top] = closed.map(Number);
    out.push({ needle: `Img_str_${name[1]}`, left, top, width, height });
  }
  if (out.length === 0) throw new Error('bench/readings.h: no meter found');
  return out;
}
