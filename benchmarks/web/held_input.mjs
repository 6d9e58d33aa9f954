// SPDX-License-Identifier: GPL-3.0-or-later
// What the page makes a pupil wait for once its window is shown: the
// longest the page's main thread is held in the first second after the
// window is shown (the window the page carries, or the program's), as a
// probe message posted at every turn of the loop sees it and as real key
// presses sent all along wait (the browser puts input before other tasks,
// so a key waits only for the task it lands in, where the probe may wait
// for two); and each page's first visit, a real click on its button timed
// from the program's click handler entered to the page laid out again.
// Each round opens the page in a fresh tab of one headless Chromium;
// medians and ranges over the rounds. It asserts nothing.
//
//   node benchmarks/web/held_input.mjs PAGE [ROUNDS]
//
// with puppeteer-core found through NODE_PATH (tests/web/install.sh).
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser } from '../../tests/web/harness.mjs';
import { pageScript } from './window_shown.mjs';

const pagePath = resolve(process.argv[2] || process.env.LAB_PAGE || '');
const rounds = Number(process.argv[3] || 11);
if (!process.argv[2] && !process.env.LAB_PAGE) {
  console.error('usage: held_input.mjs PAGE [ROUNDS]');
  process.exit(2);
}
// Each step a real click: a page's button by its caption, or the switch
// (the picture named Img_klch), with what the summary calls it.
const kSteps = [
  { button: 'ход работы', what: 'first visit of «ход работы»' },
  { button: 'задание', what: 'first visit of «задание»' },
  { image: 'Img_klch', what: 'the switch closed' },
  { image: 'Img_klch', what: 'the switch opened' },
  { button: 'вопросы', what: 'first visit of «вопросы»' },
  { button: 'титульный лист', what: '«титульный лист» again' },
];

// Installed before the page's own scripts: from the moment the window is
// shown (the page's "lab-window-shown" mark, or for an earlier build the
// program saying it runs), a probe message posted again at every turn of
// the event loop; the longest gap between two of them is the longest any
// click or key that came meanwhile waited, whatever task held it (the
// program's start, its timers, its frames, the browser's own work).
const timeTasks = pageScript(() => {
  const channel = new MessageChannel();
  window.labShownAt = performance.now();
  const until = window.labShownAt + 1000;
  let last = window.labShownAt;
  channel.port1.onmessage = () => {
    const now = performance.now();
    window.labTasks.push(now - last);
    last = now;
    if (now < until) channel.port2.postMessage(0);
  };
  channel.port2.postMessage(0);
}, () => {
  window.labTasks = [];
  // Real key presses, sent all along (Shift, which types nothing and
  // which the window ignores): how long each waited, from the browser's
  // time stamp on it to its handler, in that first second.
  window.labKeys = [];
  window.addEventListener('keydown', (e) => {
    const shownAt = window.labShownAt;
    if (shownAt !== undefined && e.timeStamp >= shownAt && e.timeStamp - shownAt < 1000)
      window.labKeys.push(performance.now() - e.timeStamp);
  }, true);
});

// A round with keys sent all along, or without (the keys' own tasks would
// hold the probe).
async function round(browser, url, keys) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1600, height: 900 });
    await page.evaluateOnNewDocument(timeTasks);
    let keying = keys;
    const presses = (async () => {
      for (let i = 0; keying; i++) {
        await (i % 2 ? page.keyboard.up('Shift') : page.keyboard.down('Shift')).catch(() => {});
        await new Promise((r) => setTimeout(r, 2));
      }
    })();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.labShownAt !== undefined, { timeout: 30000 });
    await new Promise((r) => setTimeout(r, 1200));
    keying = false;
    await presses;
    const keyed = await page.evaluate(() => Math.max(0, ...window.labKeys));
    await page.waitForFunction(() => window.labState === 'running', { timeout: 30000 });
    const longest = await page.evaluate(() => Math.max(0, ...window.labTasks));
    await page.evaluate(() => {
      window.labClicks = [];
      // An export replaces itself with the WebAssembly function at its
      // first call: the timed wrapper stays in front of whatever it is. A
      // button's click and a picture's come in by two exports.
      for (const name of ['_lab_click', '_lab_pointer_click']) {
        let click = Module[name];
        const timed = function (...args) {
          const start = performance.now();
          const result = click(...args);
          void document.body.offsetHeight;  // the page laid out again
          window.labClicks.push(performance.now() - start);
          return result;
        };
        Object.defineProperty(Module, name, {
          configurable: true,
          get: () => timed,
          set: (f) => { click = f; },
        });
      }
    });
    const visits = [];
    for (const step of kSteps) {
      const at = await page.evaluate((s) => {
        const b = s.button
          ? [...document.querySelectorAll('.lab-button')].find((e) => e.textContent === s.button)
          : document.querySelector(`#lab-window [data-name="${s.image}"]`);
        const r = b.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      }, step);
      await page.mouse.click(at.x, at.y);
      // Two clicks at one place are kept apart, so that none is a double click.
      await new Promise((r) => setTimeout(r, 600));
      await page.waitForFunction((n) => window.labClicks.length >= n, {}, visits.length + 1);
      visits.push(await page.evaluate(() => window.labClicks.at(-1)));
    }
    return { longest, keyed, visits };
  } finally {
    await page.close();
  }
}

function summary(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  const median = s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
  return `median ${median.toFixed(1)} ms (${s[0].toFixed(1)} to ${s.at(-1).toFixed(1)})`;
}

const url = pathToFileURL(pagePath).href;
const results = [];
const browser = await launchBrowser('chromium');
try {
  await round(browser, url, false);  // warm-up
  for (let i = 0; i < rounds; ++i) {
    const probed = await round(browser, url, false);
    const keyedRound = await round(browser, url, true);
    results.push({ ...probed, keyed: keyedRound.keyed });
  }
} finally {
  await browser.close();
}
console.log(`Chromium, ${rounds} rounds:`);
console.log(`  longest task in the first second after the window shows: ${summary(results.map((r) => r.longest))}`);
console.log(`  longest a key press waited in that second: ${summary(results.map((r) => r.keyed))}`);
kSteps.forEach((step, i) => {
  console.log(`  ${step.what}: ${summary(results.map((r) => r.visits[i]))}`);
});
