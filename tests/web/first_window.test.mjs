// SPDX-License-Identifier: GPL-3.0-or-later
// The window the page shows while the program starts (made when the page
// was built) is the program's own first window, pixel for pixel, in the
// place the program then puts its own, and the program's takes its place:
// for a viewport the window fits with room to spare, exactly and with an
// odd pixel over. Where the window does not fit whole, the page shows the
// "Загрузка…" line until the program shows it smaller. While it shows, a
// click on one of its buttons is the program's click once the program
// runs, and Tab puts the focus on none of its buttons. A page opened in a
// tab behind another, which draws no frames, starts its program all the
// same. The program's start
// is held here (its WebAssembly instantiated only once the test says so),
// so that what the page shows before it can be looked at: by a copy of the
// page with one script more at the top of its head, which runs before the
// page's own in every browser (WebKit's WebDriver runs none before them).
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { decodePng } from './png.mjs';
import { runTest } from './checks.mjs';
import { browserName, labPage, launchBrowser, outputDir } from './harness.mjs';

// The copy's first script: the program's instantiation waits for
// window.labRelease().
function holdProgram() {
  const held = new Promise((resolve) => { window.labRelease = resolve; });
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (...args) {
    return held.then(() => instantiate.apply(WebAssembly, args));
  };
}

const heldPage = join(mkdtempSync(join(tmpdir(), 'lab-first-window-')), 'held.html');
writeFileSync(heldPage, readFileSync(labPage(), 'ascii')
  .replace('<head>', `<head>\n<script>(${holdProgram})();</script>`), 'ascii');

async function openHeld(browser, viewport) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e && e.message ? e.message : e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.setViewport(viewport);
  await page.goto(pathToFileURL(heldPage).href, { waitUntil: 'load' });
  return { page, errors };
}

// What the page shows of its start: the first window (visible or not),
// the "Загрузка…" line, the program's window.
function startShown(page) {
  return page.evaluate(() => {
    const visible = (el) => !!el && el.getBoundingClientRect().height > 0
      && getComputedStyle(el).visibility !== 'hidden';
    return { first: visible(document.getElementById('lab-first')),
      line: visible(document.getElementById('lab-start')),
      window: visible(document.getElementById('lab-window')) };
  });
}

const settle = (page) => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 50)));
}));

async function release(page) {
  await page.evaluate(() => window.labRelease());
  await page.waitForFunction(() => window.labState === 'running', { timeout: 20000, polling: 20 });
  await settle(page);
}

// How many pixels of two screenshots differ, and where.
function differing(a, b) {
  const x = decodePng(a);
  const y = decodePng(b);
  if (x.width !== y.width || x.height !== y.height) return { count: Infinity, where: 'sizes differ' };
  let count = 0;
  const box = [Infinity, Infinity, -1, -1];
  for (let i = 0; i < x.rgba.length; i += 4) {
    if (x.rgba.readUInt32BE(i) === y.rgba.readUInt32BE(i)) continue;
    count++;
    const at = [(i / 4) % x.width, Math.floor(i / 4 / x.width)];
    box[0] = Math.min(box[0], at[0]);
    box[1] = Math.min(box[1], at[1]);
    box[2] = Math.max(box[2], at[0]);
    box[3] = Math.max(box[3], at[1]);
  }
  return { count, where: `from ${box[0]},${box[1]} to ${box[2]},${box[3]}` };
}

await runTest('first_window', async (checks, toClose) => {
  const browser = await launchBrowser();
  toClose.push(browser);
  const out = outputDir('first_window');
  // WebKit draws the text of its very first page in a fresh profile a
  // little differently (some 400 pixels of the buttons' antialiasing) from
  // every page after it, even the same page: one page first, not compared.
  {
    const { page } = await openHeld(browser, { width: 1600, height: 900 });
    await page.waitForFunction(() => performance.getEntriesByName('lab-window-shown').length > 0,
      { timeout: 20000, polling: 20 });
    await release(page);
    await page.close();
  }

  // The first window and then the program's, at one viewport.
  const drawnTwice = async (viewport, size) => {
    const { page, errors } = await openHeld(browser, viewport);
    await page.waitForFunction(() => performance.getEntriesByName('lab-window-shown').length > 0,
      { timeout: 20000, polling: 20 });
    await settle(page);
    const first = await startShown(page);
    const before = await page.screenshot({ path: join(out, `${size}-first.png`) });
    await release(page);
    const then = await startShown(page);
    const after = await page.screenshot({ path: join(out, `${size}-program.png`) });
    await page.close();
    return { first, then, changed: differing(before, after), errors };
  };
  for (const viewport of [{ width: 1600, height: 900 }, { width: 1584, height: 752 },
    { width: 1921, height: 1081 }]) {
    const size = `${viewport.width}×${viewport.height}`;
    let seen = await drawnTwice(viewport, size);
    // WebKit on a busy machine now and then antialiases the first page's
    // text as it does not again; a drift of the window is there every time.
    if (seen.changed.count > 0 && browserName() === 'webkit') {
      console.log(`note: ${size}: ${seen.changed.count} pixels differed, ${seen.changed.where}; once more`);
      seen = await drawnTwice(viewport, size);
    }
    checks.equal(seen.first, { first: true, line: false, window: false },
      `${size}: before the program runs, its first window alone`);
    checks.equal(seen.then, { first: false, line: false, window: true },
      `${size}: once it runs, the program's window in its place`);
    checks.expect(seen.changed.count === 0,
      `${size}: the program's window is drawn pixel for pixel as the first`,
      `${seen.changed.count} pixels differ, ${seen.changed.where} (${out})`);
    checks.equal(seen.errors, [], `${size}: no console or page error`);
  }

  // A viewport the window does not fit: the line, then the program's
  // smaller window.
  {
    const { page } = await openHeld(browser, { width: 1280, height: 720 });
    await page.waitForFunction(() => window.labProgram !== undefined, { timeout: 20000, polling: 20 });
    await settle(page);
    checks.equal(await startShown(page), { first: false, line: true, window: false },
      '1280×720: before the program runs, the "Загрузка…" line alone');
    await release(page);
    checks.equal(await startShown(page), { first: false, line: false, window: true },
      '1280×720: once it runs, the program\'s window in place of the line');
    await page.close();
  }

  // Input while the first window shows.
  {
    const { page } = await openHeld(browser, { width: 1600, height: 900 });
    await page.waitForFunction(() => performance.getEntriesByName('lab-window-shown').length > 0,
      { timeout: 20000, polling: 20 });
    await settle(page);
    checks.equal(await page.evaluate(() => [...document.querySelectorAll('#lab-first button')]
      .map((b) => b.tabIndex)), [-1, -1, -1, -1, -1], 'the first window: its buttons out of the Tab order');
    await page.keyboard.press('Tab');
    checks.equal(await page.evaluate(() => !!document.activeElement.closest('#lab-first')), false,
      'Tab while the first window shows: the focus on none of its buttons');
    const r = await page.evaluate(() => {
      const b = document.querySelector('#lab-first button[data-name="Btn_teor"]').getBoundingClientRect();
      return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
    });
    await page.mouse.click(r.x, r.y);
    await release(page);
    await page.waitForFunction(() => {
      const frame = document.querySelector('#lab-window [data-name="GB1"]');
      return frame && frame.getBoundingClientRect().width > 0;
    }, { timeout: 5000, polling: 20 }).catch(() => {});
    checks.equal(await page.evaluate(() => {
      const shown = (name) => document.querySelector(`#lab-window [data-name="${name}"]`)
        .getBoundingClientRect().width > 0;
      return { GB0: shown('GB0'), GB1: shown('GB1') };
    }), { GB0: false, GB1: true },
    '"ход работы" clicked on the first window: the program shows the procedure once it runs');
    await page.close();
  }

  // A tab behind another (WebKit's WebDriver opens windows, each in front).
  if (browserName() !== 'webkit') {
    const front = await browser.newPage();
    const behind = await browser.newPage();
    await front.bringToFront();
    await behind.goto(pathToFileURL(labPage()).href);
    const hidden = await behind.evaluate(() => document.visibilityState === 'hidden');
    const started = await behind.waitForFunction(() => window.labState === 'running',
      { timeout: 5000, polling: 50 }).then(() => true, () => false);
    checks.equal({ hidden, started }, { hidden: true, started: true },
      'opened in a tab behind another: the program starts all the same');
    await behind.close();
    await front.close();
  }
});
