// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures on the screen are the desktop program's, pixel for
// pixel, where the program puts them: the README's screens (docs/screens/,
// rendered from the Qt build by tools/render_screens) against screenshots
// of the page at scale 1 in the same scenes, reached with the real mouse
// and keyboard — the title page, the procedure, the bench at rest, and the
// bench with the switch closed and the whole table right and checked (so
// the needles on their readings too). Only the pixels of the shown
// pictures are compared, less those under any control with text (labels,
// fields, buttons) and the frames' captions, a few pixels around: text is
// drawn by each toolkit's own rasteriser and is not expected to match.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { kAnswers, kTable } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { openLab, outputDir } from './harness.mjs';
import { kSourceDir } from './layout.mjs';
import { decodePng } from './png.mjs';

const kScreens = join(kSourceDir, 'docs', 'screens');
const kTextMargin = 3;
const shots = outputDir('screens');

// The shown pictures (clipped by their page frame) and the rectangles of
// text to leave out, in window coordinates.
async function pictureRegions(page) {
  return page.evaluate((margin) => {
    const w = document.getElementById('lab-window');
    const origin = w.getBoundingClientRect();
    const rect = (el) => {
      const r = el.getBoundingClientRect();
      return { x: r.left - origin.left, y: r.top - origin.top, width: r.width, height: r.height };
    };
    const clip = (a, b) => {
      const x = Math.max(a.x, b.x);
      const y = Math.max(a.y, b.y);
      return { x, y, width: Math.min(a.x + a.width, b.x + b.width) - x,
        height: Math.min(a.y + a.height, b.y + b.height) - y };
    };
    const grown = (r) => ({ x: r.x - margin, y: r.y - margin, width: r.width + 2 * margin,
      height: r.height + 2 * margin });
    // What shows of an element: its box clipped by the page frames around
    // it (a hidden page's frame is 0 wide); null when nothing shows.
    const shown = (el, r = rect(el)) => {
      for (let a = el.parentElement; a && a !== w; a = a.parentElement)
        if (a.dataset.kind === 'TGroupBox') r = clip(r, rect(a));
      return r.width > 0 && r.height > 0 ? r : null;
    };
    const pictures = [];
    const masks = [];
    for (const el of w.querySelectorAll('[data-name]')) {
      if (getComputedStyle(el).visibility === 'hidden') continue;
      const kind = el.dataset.kind;
      if (kind === 'TImage') {
        const r = shown(el);
        if (r) pictures.push({ name: el.dataset.name, ...r });
      } else if (kind === 'TGroupBox') {
        // Its caption: the child of its own with text in it.
        for (const c of el.children) {
          const r = !c.dataset.name && c.textContent.trim() && shown(c, clip(rect(c), rect(el)));
          if (r) masks.push(grown(r));
        }
      } else if (kind !== 'TShape') {
        const r = shown(el);
        if (r) masks.push(grown(r));
      }
    }
    return { pictures, masks };
  }, kTextMargin);
}

// Per picture, the pixels that differ from the desktop's screen.
function differences(web, desktop, { pictures, masks }) {
  const out = [];
  const masked = (x, y) => masks.some((m) => x >= m.x && x < m.x + m.width && y >= m.y && y < m.y + m.height);
  for (const p of pictures) {
    let count = 0;
    let first = '';
    for (let y = Math.ceil(p.y); y < Math.floor(p.y + p.height); ++y) {
      for (let x = Math.ceil(p.x); x < Math.floor(p.x + p.width); ++x) {
        if (masked(x, y)) continue;
        const a = (y * web.width + x) * 4;
        const b = (y * desktop.width + x) * 4;
        if (web.rgba[a] === desktop.rgba[b] && web.rgba[a + 1] === desktop.rgba[b + 1]
          && web.rgba[a + 2] === desktop.rgba[b + 2]) continue;
        if (!count++)
          first = ` (first at ${x},${y}: ${[...web.rgba.subarray(a, a + 3)]} where the desktop has ${
            [...desktop.rgba.subarray(b, b + 3)]})`;
      }
    }
    if (count) out.push(`${p.name}: ${count} pixels differ${first}`);
  }
  return out;
}

await runTest('screens', async (checks, toClose) => {
  const lab = await openLab();
  toClose.push(lab);
  const scenes = [
    { screen: 'title.png', reach: async () => {} },
    { screen: 'procedure.png', reach: async () => lab.click('Btn_teor') },
    { screen: 'task.png', reach: async () => lab.click('Btn_exp1') },
    { screen: 'task_done.png', reach: async () => {
      await lab.click('Img_klch');
      for (const f of kTable) await lab.enter(f, kAnswers[f]);
      await lab.click('Btn_prov');
    } },
  ];
  const w = await lab.windowBox();
  checks.equal(w.scale, 1, 'the window is shown at scale 1');
  for (const scene of scenes) {
    await scene.reach();
    await lab.settle();
    const web = decodePng(await lab.screenshot(join(shots, scene.screen)));
    const desktop = decodePng(readFileSync(join(kScreens, scene.screen)));
    if (!checks.equal([web.width, web.height], [desktop.width, desktop.height],
      `${scene.screen}: the window is the desktop screen's size`)) continue;
    const regions = await pictureRegions(lab.page);
    const wrong = differences(web, desktop, regions);
    checks.expect(regions.pictures.length > 0 && wrong.length === 0,
      `${scene.screen}: ${regions.pictures.map((p) => p.name).join(' ')} as the desktop draws them`, wrong);
  }
  checks.clean(lab, 'the screens');
});
