// SPDX-License-Identifier: GPL-3.0-or-later
// The web build's start: from navigation to the first frame with the title
// page fully drawn, against a baseline page that shows one label in the
// same face. The page sets window.labState = 'running' once its window is
// shown; the first requestAnimationFrame after that is the frame that
// draws it, timed with performance.now() (from navigation start). The
// baseline is made here: one label of Russian text with the built page's
// own @font-face rules (so the same face data is decoded), shown once the
// face has loaded. Both are loaded from file:// in turns in one headless
// Chromium, each in a fresh tab, the order alternating every round; then
// the medians, their ratio, and the page's file size. It asserts nothing.
//
//   node benchmarks/web/first_frame.mjs PAGE [ROUNDS]
//
// with puppeteer-core found through NODE_PATH (tests/web/install.sh).
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser } from '../../tests/web/harness.mjs';

const pagePath = resolve(process.argv[2] || process.env.LAB_PAGE || '');
const rounds = Number(process.argv[3] || 21);
const warmup = 2;
if (!process.argv[2] && !process.env.LAB_PAGE) {
  console.error('usage: first_frame.mjs PAGE [ROUNDS]');
  process.exit(2);
}

// The baseline: the built page's faces and one label in the first of them.
function baselinePage(html) {
  const faces = html.match(/@font-face\s*\{[^}]*\}/g) || [];
  if (faces.length === 0) throw new Error(`${pagePath}: no @font-face rule`);
  const family = /font-family:\s*("[^"]+"|'[^']+'|[^;]+);/.exec(faces[0])[1];
  return `<!doctype html><html lang="ru"><head><meta charset="utf-8"><title>label</title>
<style>${faces.join('\n')}
body { margin: 0; }
div { position: absolute; left: 8px; top: 8px; font: 24px ${family}; }</style></head>
<body><script>
window.labState = 'starting';
document.fonts.load('24px ${family.replace(/'/g, '"')}').then(() => {
  const d = document.createElement('div');
  d.textContent = 'Лабораторная работа';
  document.body.appendChild(d);
  window.labState = 'running';
});
</script></body></html>`;
}

// Time from navigation start to the first frame after labState became
// 'running', in ms.
async function firstFrame(browser, url) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1600, height: 900 });
    await page.evaluateOnNewDocument(() => {
      let state;
      Object.defineProperty(window, 'labState', {
        configurable: true,
        get: () => state,
        set: (v) => {
          state = v;
          if (v === 'running')
            requestAnimationFrame(() => { window.labFirstFrame = performance.now(); });
        },
      });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.labFirstFrame !== undefined, { timeout: 30000, polling: 20 });
    return page.evaluate(() => window.labFirstFrame);
  } finally {
    await page.close();
  }
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

const html = readFileSync(pagePath, 'utf8');
const dir = mkdtempSync(join(tmpdir(), 'lab-first-frame-'));
const baselinePath = join(dir, 'one_label.html');
writeFileSync(baselinePath, baselinePage(html));
const urls = { lab: pathToFileURL(pagePath).href, label: pathToFileURL(baselinePath).href };
const times = { lab: [], label: [] };
const browser = await launchBrowser('chromium');
try {
  for (let round = -warmup; round < rounds; ++round) {
    const order = round % 2 ? ['lab', 'label'] : ['label', 'lab'];
    for (const name of order) {
      const t = await firstFrame(browser, urls[name]);
      if (round >= 0) times[name].push(t);
    }
  }
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
const lab = median(times.lab);
const label = median(times.label);
const size = statSync(pagePath).size;
console.log(`first frame, ${rounds} alternating rounds (medians): one label ${label.toFixed(1)} ms, `
  + `the lab page ${lab.toFixed(1)} ms`);
console.log(`ratio lab / one label: ${(lab / label).toFixed(2)}`);
console.log(`page size: ${size} bytes (${(size / 1048576).toFixed(2)} MiB)`);
