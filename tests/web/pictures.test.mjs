// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the page shows has exactly the pixels the Linux program
// decodes: each image's canvas, once every page has been shown and the
// switch closed, is read back and digested as tests/picture_digests.cpp
// digests a decoded picture (64-bit FNV-1a over its 0xAARRGGBB words,
// low byte first), and each digest must be one of the Linux build's. Every
// built-in picture but the window's icon (which a page has no use for)
// must be among them. Without a Linux build (LAB_LINUX_BUILD) the test is
// skipped.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { runTest, skip } from './checks.mjs';
import { launchBrowser, openLab } from './harness.mjs';

const linux = process.env.LAB_LINUX_BUILD || '';
const digests = join(linux, 'tests', 'picture_digests');
if (!linux || !existsSync(digests)) skip(`no Linux build to compare with (${digests})`);

// name, size, transparency, digest, per line
const expected = execFileSync(digests, { encoding: 'utf8' }).trim().split('\n')
  .map((line) => line.split(' ')).map(([name, size, , digest]) => ({ name, size, digest }));

await runTest('pictures', async (checks, toClose) => {
  const browser = await launchBrowser();
  toClose.push(browser);
  const lab = await openLab({ browser });
  for (const button of ['Btn_teor', 'Btn_vopr', 'Btn_exp1']) await lab.click(button);
  await lab.click('Img_klch');
  await lab.settle();

  const shown = await lab.page.evaluate(() => {
    const fnv = (rgba) => {
      let hash = 0xcbf29ce484222325n;
      const prime = 0x100000001b3n;
      const mask = (1n << 64n) - 1n;
      // The words' bytes low first: blue, green, red, alpha.
      for (let i = 0; i < rgba.length; i += 4) {
        for (const b of [rgba[i + 2], rgba[i + 1], rgba[i], rgba[i + 3]]) {
          hash ^= BigInt(b);
          hash = (hash * prime) & mask;
        }
      }
      return hash.toString(16).padStart(16, '0');
    };
    return [...document.querySelectorAll('[data-kind="TImage"] canvas')]
      .filter((c) => c.width > 0)
      .map((c) => ({
        control: c.parentElement.dataset.name,
        size: `${c.width}x${c.height}`,
        digest: fnv(c.getContext('2d').getImageData(0, 0, c.width, c.height).data),
      }));
  });

  for (const s of shown) {
    const match = expected.find((e) => e.digest === s.digest && e.size === s.size);
    checks.expect(!!match, `${s.control}: ${s.size} pixels as the Linux build decodes them`
      + (match ? ` (${match.name})` : ''), `digest ${s.digest} is not one of the Linux build's`);
  }
  const missing = expected.filter((e) => e.name !== 'icon.gif'
    && !shown.some((s) => s.digest === e.digest));
  checks.expect(missing.length === 0, 'every built-in picture is shown by some image',
    missing.map((m) => m.name));
  checks.clean(lab, 'pictures');
});
