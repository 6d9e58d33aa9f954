// SPDX-License-Identifier: GPL-3.0-or-later
// The window cases every backend runs (tests/cases/), in the browser: opens
// the cases' page (window_cases_web.html, the program's page around the
// cases' program, tests/driver/web/) and gives it, through the function
// window.labDriverInput it sees before it loads, the real input the web
// driver asks for: the mouse at a point of the viewport, keys and chords,
// typed text, the clipboard's text, the pointer resting somewhere. The
// cases' own output (GoogleTest's) is printed as it comes; the test fails
// when a case fails, when the page reports an error, or when the cases do
// not finish. It neither reads the window's state nor judges the cases.
// The page is LAB_CASES_PAGE, else window_cases_web.html beside LAB_PAGE;
// LAB_CASES_FILTER, if set, is GoogleTest's filter ("TypingTest.*").
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { runTest, SkipTest } from './checks.mjs';
import { browserName, labPage, launchBrowser, Lab } from './harness.mjs';

const kLimitMs = 250000;  // under CTest's limit, so the browser is closed
const kDoubleClickMs = 600;  // longer than the browsers' double-click time

function casesPage() {
  const page = process.env.LAB_CASES_PAGE ||
    join(dirname(labPage()), 'window_cases_web.html');
  if (!existsSync(page)) throw new SkipTest(`${page} is not built`);
  return resolve(page);
}

// Characters typed with a key of their own rather than as text.
const kControlKeys = { '\b': 'Backspace', '\t': 'Tab', '\n': 'Enter', '\r': 'Enter', '\x1b': 'Escape' };

function chord(key, modifiers) {
  const held = [];
  if (modifiers & 1) held.push('Shift');
  if (modifiers & 2) held.push('Control');
  if (modifiers & 4) held.push('Alt');
  return [...held, key].join('+');
}

// What a browser cannot be given through its automation, by the driver's
// name for it (tests/driver/driver.h, Ability), and why.
const kLacks = {
  firefox: {
    // Its WebDriver's Space reaches the focused button (keydown, keypress,
    // keyup) but no click follows, on a plain page's button too; its
    // document never has the focus there (document.hasFocus() is false,
    // headless or on an X server without a window manager).
    SpaceOnAButton: 'Firefox driven headless by WebDriver does not click a focused button on Space',
  },
};

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The driver's requests (tests/driver/web/web_driver.cpp), answered with
// real input through the harness's Lab.
function driverInput(lab) {
  const mouse = lab.page.mouse;
  let lastClick = { x: -1000, y: -1000, at: 0 };
  // A click is one of its own: where the browser counts clicks itself
  // (Firefox), one that would make a double click with the last waits.
  async function ownClick(x, y) {
    if (browserName() !== 'chromium') {
      const since = Date.now() - lastClick.at;
      if (Math.abs(x - lastClick.x) < 8 && Math.abs(y - lastClick.y) < 8 && since < kDoubleClickMs) {
        await sleep(kDoubleClickMs - since);
      }
    }
    await mouse.click(x, y);
    lastClick = { x, y, at: Date.now() };
  }
  return async (request) => {
    switch (request.op) {
      case 'shown':
        await lab.page.bringToFront();
        if (browserName() === 'chromium') {
          // Headless, the tab is focused only while told so.
          const cdp = await lab.cdp();
          await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: true });
        }
        return 0;
      case 'click':
        await ownClick(request.x, request.y);
        return 0;
      case 'double':
        // Both presses in one go: Firefox counts only the clicks of one
        // sequence of actions as a double click.
        await mouse.click(request.x, request.y, { count: 2 });
        lastClick = { x: request.x, y: request.y, at: Date.now() };
        return 0;
      case 'press':
        await lab.press(chord(request.text, request.modifiers));
        return 0;
      case 'type':
        for (const ch of request.text) {
          if (kControlKeys[ch]) await lab.press(kControlKeys[ch]);
          else await lab.type(ch);
        }
        return 0;
      case 'clipboard':
        await lab.setClipboard(request.text);
        return 0;
      case 'hover':
        await mouse.move(request.x, request.y);
        return lab.page.evaluate((x, y) => {
          const el = document.elementFromPoint(x, y);
          return el && getComputedStyle(el).cursor === 'pointer' ? 1 : 0;
        }, request.x, request.y);
      case 'settle':
        return 0;
      default:
        throw new Error(`the driver asked for "${request.op}"`);
    }
  };
}

runTest('window cases', async (checks, toClose) => {
  const url = pathToFileURL(casesPage()).href;
  const browser = await launchBrowser();
  toClose.push(browser);
  const page = (await browser.pages())[0] || (await browser.newPage());
  const lab = new Lab(browser, page, url);
  page.on('console', (m) => {
    if (m.type() === 'error') lab.consoleErrors.push(m.text());
    else console.log(m.text());
  });
  page.on('pageerror', (e) => lab.pageErrors.push(String(e && e.message ? e.message : e)));

  // A request that fails leaves the cases waiting: it is said, and ends
  // the wait below.
  const answer = driverInput(lab);
  let broken = null;
  await page.exposeFunction('labDriverInput', async (request) => {
    try {
      return await answer(request);
    } catch (e) {
      broken = `${request.op}: ${e && e.stack ? e.stack : e}`;
      throw e;
    }
  });
  await page.exposeFunction('labDriverLacks',
    (ability) => (kLacks[browserName()] || {})[ability] || '');
  const filter = process.env.LAB_CASES_FILTER;
  if (filter) {
    // The program's arguments, read from Module as its script starts.
    await page.evaluateOnNewDocument((f) => {
      window.Module = { arguments: [`--gtest_filter=${f}`] };
    }, filter);
  }
  await page.setViewport({ width: 1600, height: 900 });
  await page.goto(url, { waitUntil: 'load' });

  const start = Date.now();
  let result = null;
  let state = 'starting';
  while (!result && !broken && !lab.pageErrors.length && state !== 'failed' &&
         Date.now() - start < kLimitMs) {
    await sleep(200);
    [result, state] = await page.evaluate(() => [window.labDriverResult || null, window.labState]);
  }
  checks.expect(!broken, 'every input the driver asked for was sent', broken || undefined);
  checks.expect(result !== null, 'the cases ran to the end', result ? undefined : `page ${state}`);
  if (result) {
    console.log(`passed ${result.passed}, failed ${result.failed}, skipped ${result.skipped}`);
    checks.expect(result.failed === 0 && result.passed > 0, 'no case failed');
  }
  checks.clean(lab, 'the cases');
});
