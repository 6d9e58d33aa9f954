// SPDX-License-Identifier: GPL-3.0-or-later
// The web build's start in Chromium, Firefox and WebKit: from navigation to
// the title page drawn, against a baseline page that shows one label in the
// same faces. Two measures, each from the browser's own timing:
//   - paint: the browser's first contentful paint (the Paint Timing API),
//     seen from outside the page's scripts; both pages paint nothing before
//     their window (ours hides its "Загрузка…" line while the window it
//     carries is made ready);
//   - shown: the page's "lab-window-shown" mark (User Timing, set once the
//     window is in the page in its faces and pictures, to be drawn in the
//     next frame);
//   - frame: the first animation frame after that mark, hooked before the
//     page runs; not in WebKit, whose WebDriver cannot run a script before
//     the page's. Frames come at the display's rate, so this measure moves
//     in steps of one frame (16.7 ms at 60 Hz): the mark says more finely
//     how far from a step the page is.
// The baselines are made here: one label of Russian text in the built
// page's own faces (so the same face data is decoded), shown once they
// have loaded: the faces as @font-face rules, the usual way, and as
// FontFaces made from their bytes, the way the page loads them. Both are opened from file:// in turns in one
// browser, each in a fresh tab or window, the order alternating every
// round; then medians, ranges and their ratio, and the page's size. It
// asserts nothing.
//
//   [LAB_BEFORE=EARLIER_PAGE] node benchmarks/web/first_frame.mjs PAGE [ROUNDS] [BROWSER...]
//
// with puppeteer-core found through NODE_PATH (tests/web/install.sh);
// BROWSER is chromium, firefox or webkit (all three if none is named).
// LAB_BEFORE takes an earlier build's page into the same rounds (its frame
// alone: a page that paints its "Загрузка…" line first has no paint to
// compare).
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser } from '../../tests/web/harness.mjs';
import { pageScript } from './window_shown.mjs';

const pagePath = resolve(process.argv[2] || process.env.LAB_PAGE || '');
const rounds = Number(process.argv[3] || 21);
const browsers = process.argv.length > 4 ? process.argv.slice(4) : ['chromium', 'firefox', 'webkit'];
const warmup = 2;
if (!process.argv[2] && !process.env.LAB_PAGE) {
  console.error('usage: first_frame.mjs PAGE [ROUNDS] [BROWSER...]');
  process.exit(2);
}

// The page's faces: each lab-face block's family, style and base64 data.
function pageFaces(html) {
  const blocks = [...html.matchAll(/<script type="application\/octet-stream" class="lab-face" data-family="([^"]+)" data-style="([^"]+)">([^<]*)<\/script>/g)];
  if (blocks.length === 0) throw new Error(`${pagePath}: no face block`);
  return blocks.map((m) => ({ family: m[1], style: m[2], data: m[3] }));
}

// The baselines: one label in the page's first face, shown once the faces
// have loaded, with the faces as @font-face rules (the usual way) or, as
// the page itself loads them, as FontFaces made from their bytes.
function baselinePage(html, asFontFaces) {
  const faces = pageFaces(html);
  const rules = asFontFaces ? '' : faces.map((f) => `@font-face { font-family: "${f.family}"; `
    + `font-style: ${f.style}; src: url(data:application/octet-stream;base64,${f.data}); }`).join('\n');
  const load = asFontFaces
    ? `Promise.all(${JSON.stringify(faces)}.map((f) => {
        const face = new FontFace(f.family, Uint8Array.fromBase64
          ? Uint8Array.fromBase64(f.data) : Uint8Array.from(atob(f.data), (c) => c.charCodeAt(0)),
          { style: f.style });
        document.fonts.add(face);
        return face.load();
      }))`
    : `document.fonts.load('24px "${faces[0].family}"')`;
  return `<!doctype html><html lang="ru"><head><meta charset="utf-8"><title>label</title>
<style>${rules}
body { margin: 0; }
div { position: absolute; left: 8px; top: 8px; font: 24px "${faces[0].family}"; }</style></head>
<body><script>
window.labState = 'starting';
${load}.then(() => {
  const d = document.createElement('div');
  d.textContent = 'Лабораторная работа';
  document.body.appendChild(d);
  performance.mark('lab-window-shown');
  window.labState = 'running';
});
</script></body></html>`;
}

// Installed before the page's scripts: the frame after the window shows.
const hookFrame = pageScript(() => {
  requestAnimationFrame(() => { window.labFrameAt = performance.now(); });
});

async function once(browser, name, url) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1600, height: 900 });
    const hooked = name !== 'webkit';
    if (hooked) await page.evaluateOnNewDocument(hookFrame);
    await page.goto(url);
    await page.waitForFunction((h) => {
      const paint = performance.getEntriesByName('first-contentful-paint').length > 0;
      return paint && (!h || typeof window.labFrameAt === 'number');
    }, { timeout: 30000, polling: 20 }, hooked);
    await page.waitForFunction(() => performance.getEntriesByName('lab-window-shown').length > 0
      || window.labState === 'running', { timeout: 30000, polling: 20 });
    return await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      shown: (performance.getEntriesByName('lab-window-shown')[0] || { startTime: null }).startTime,
      frame: typeof window.labFrameAt === 'number' ? window.labFrameAt : null,
    }));
  } finally {
    await page.close();
  }
}

function stats(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return { median: s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2, low: s[0], high: s[s.length - 1] };
}

const html = readFileSync(pagePath, 'utf8');
const dir = mkdtempSync(join(tmpdir(), 'lab-first-frame-'));
writeFileSync(join(dir, 'one_label.html'), baselinePage(html, false));
writeFileSync(join(dir, 'one_label_fontfaces.html'), baselinePage(html, true));
const urls = { lab: pathToFileURL(pagePath).href, label: pathToFileURL(join(dir, 'one_label.html')).href,
  labelFaces: pathToFileURL(join(dir, 'one_label_fontfaces.html')).href };
if (process.env.LAB_BEFORE) urls.before = pathToFileURL(resolve(process.env.LAB_BEFORE)).href;
const pages = Object.keys(urls);
const kNames = { label: 'one label', labelFaces: 'one label, FontFaces', lab: 'the lab page',
  before: 'an earlier build' };
const rows = [];
try {
  for (const name of browsers) {
    const times = Object.fromEntries(pages.map((p) => [p, { paint: [], shown: [], frame: [] }]));
    const browser = await launchBrowser(name);
    try {
      for (let round = -warmup; round < rounds; ++round) {
        const order = round % 2 ? pages : [...pages].reverse();
        for (const which of order) {
          const t = await once(browser, name, urls[which]);
          if (round < 0) continue;
          times[which].paint.push(t.paint);
          if (t.shown !== null) times[which].shown.push(t.shown);
          if (t.frame !== null) times[which].frame.push(t.frame);
        }
      }
    } finally {
      await browser.close();
    }
    for (const measure of ['paint', 'shown', 'frame']) {
      if (times.lab[measure].length === 0) continue;
      const label = stats(times.label[measure]).median;
      const labelFaces = stats(times.labelFaces[measure]).median;
      for (const which of pages) {
        if (times[which][measure].length === 0) continue;
        if (which === 'before' && measure === 'paint') continue;
        const s = stats(times[which][measure]);
        rows.push([name, measure, kNames[which], s, s.median / label, s.median / labelFaces]);
      }
    }
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}
const ms = (s) => `${s.median.toFixed(1)} ms (${s.low.toFixed(1)} to ${s.high.toFixed(1)})`;
console.log(`navigation to the title page drawn, ${rounds} alternating rounds (medians and ranges):`);
console.log('| Browser | Measure | Page | Time | / one label | / one label, FontFaces |');
console.log('|---|---|---|---|---|---|');
for (const [name, measure, which, s, ratio, ratioFaces] of rows) {
  console.log(`| ${name} | ${measure} | ${which} | ${ms(s)} | ${ratio.toFixed(2)} | `
    + `${ratioFaces.toFixed(2)} |`);
}
const size = statSync(pagePath).size;
console.log(`page size: ${size} bytes (${(size / 1048576).toFixed(2)} MiB)`);
process.exit(0);
