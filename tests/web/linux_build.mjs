// SPDX-License-Identifier: GPL-3.0-or-later
// Files the web tests take from a Linux build of this tree (LAB_LINUX_BUILD,
// handed over by tests.cmake): what only a host program can write, such as
// the meters as the program places them (tests/bench_meters.json) and the
// random pupil's judge (tests/pupil_judge), which the web tree, built with
// the cross compiler, cannot build. Throws, saying what to do, when there is
// no such build, the file is missing, or it is older than the sources it is
// made from. It builds nothing.
import { existsSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { kSourceDir } from './layout.mjs';

// The file at `relative` inside the Linux build; `what` names it in the
// messages; `sources`, paths in the source tree, must not be newer.
export function linuxBuildFile(relative, what, sources = []) {
  const build = process.env.LAB_LINUX_BUILD || '';
  if (!build)
    throw new Error(`${what} comes from a Linux build of this tree: configure the web tree with -DLAB_LINUX_BUILD=<a Linux build folder>`);
  const file = join(build, relative);
  if (!existsSync(file))
    throw new Error(`${what}: ${file} is missing; build the Linux tree ${build} first`);
  const built = statSync(file).mtimeMs;
  for (const source of sources) {
    if (statSync(join(kSourceDir, source)).mtimeMs > built)
      throw new Error(`${what}: ${file} is older than ${source}; build the Linux tree ${build} again`);
  }
  return file;
}
