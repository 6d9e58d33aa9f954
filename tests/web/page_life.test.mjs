// SPDX-License-Identifier: GPL-3.0-or-later
// The page through what the browser does around it: left and shown again
// from its back/forward cache, it goes on where the pupil left it; the
// browser's own ways into a field (undo and redo, by key and as the
// context menu does them, autofill) put in nothing that typing could not
// and nothing past the limit; the user's zoom makes the window larger
// (the page then scrolls) or smaller; and an upright phone shows, under
// the small window, the line that suggests turning it; served as
// windows-1251 or KOI8-R, its own Russian is whole; served over HTTP, it
// asks for nothing else (no /favicon.ico); and once running,
// the page's scripts are held to its own: no other script runs, no text is
// evaluated, no WebAssembly compiled. The page is served from localhost,
// as the cache keeps only pages from a site.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';

import { benchState, typingLimits } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { browserName, labPage, launchBrowser, openAny } from './harness.mjs';

function startServer() {
  const page = readFileSync(labPage());
  const asked = [];
  const server = createServer((request, response) => {
    asked.push(request.url);
    const charset = new URL(request.url, 'http://localhost').searchParams.get('charset');
    response.writeHead(200, { 'Content-Type': `text/html${charset ? `; charset=${charset}` : ''}` });
    response.end(request.url.startsWith('/lab') ? page
      : '<!DOCTYPE html><title>elsewhere</title><link rel="icon" href="data:,">');
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: (path) => `http://127.0.0.1:${server.address().port}${path}`,
    asked,
    close: async () => { server.closeAllConnections(); server.close(); },
  })));
}

async function openRunning(browser, url, viewport) {
  const lab = await openAny(browser, url, { viewport });
  await lab.waitForState('running');
  await lab.page.waitForFunction(() => window.labBuilt === true, { timeout: 20000, polling: 20 });
  return lab;
}

// The turning line and the window, as the page shows them.
async function shownLines(lab) {
  return lab.page.evaluate(() => {
    const line = document.getElementById('lab-turn');
    const w = document.getElementById('lab-window').getBoundingClientRect();
    if (!line) return { line: null };
    const r = line.getBoundingClientRect();
    return { line: line.textContent, below: r.top >= w.bottom, inside: r.bottom <= innerHeight,
      whole: line.scrollWidth <= line.clientWidth };
  });
}

await runTest('page_life', async (checks, toClose) => {
  const browser = await launchBrowser();
  toClose.push(browser);
  const server = await startServer();
  toClose.push(server);
  const limits = typingLimits();

  // Back and forward: the page shown again from the cache, as it was left.
  {
    const lab = await openRunning(browser, server.url('/lab'));
    const held = await lab.page.evaluate(async () => {
      const ran = [];
      const script = document.createElement('script');
      script.textContent = 'window.labInjected = true;';
      document.body.appendChild(script);
      if (window.labInjected) ran.push('an inserted script');
      setTimeout('window.labTimer = true', 0);
      try {
        await WebAssembly.compile(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
        ran.push('WebAssembly compiled');
      } catch (e) { /* refused */ }
      await new Promise((r) => setTimeout(r, 50));
      if (window.labTimer) ran.push('a timer\'s text');
      return ran;
    });
    // WebKit holds a policy the page adds once running to its scripts and
    // eval, not to WebAssembly.
    if (browserName() === 'webkit' && held.includes('WebAssembly compiled')) {
      console.log('note: WebKit compiles WebAssembly under the policy added once running');
      held.splice(held.indexOf('WebAssembly compiled'), 1);
    }
    checks.equal(held, [], 'running: no other script, no evaluated text, no new WebAssembly');
    await lab.click('Btn_exp1');
    await lab.enter('Edit1', '1,6');
    await lab.page.evaluate(() => { window.labBeforeLeaving = true; });
    await lab.page.goto(server.url('/elsewhere'));
    // A page shown from the cache fires no load, which Firefox's driver
    // waits for: the page itself says when it is there.
    await lab.page.goBack({ timeout: 5000 }).catch(() => {});
    await lab.page.waitForFunction(() => document.readyState === 'complete', { polling: 50 });
    if (await lab.page.evaluate(() => window.labBeforeLeaving === true)) {
      const s = await benchState(lab.page);
      checks.equal([await lab.state(), s.fields.Edit1.value, s.frames.GB2 > 0,
        await lab.page.evaluate(() => !!document.getElementById('lab-ended'))],
      ['running', '1,6', true, false],
      'shown again from the cache: the task page with the pupil\'s "1,6", not "Работа окончена"');
      await lab.enter('Edit2', '0,4');
      checks.equal(await lab.value('Edit2'), '0,4', 'shown again from the cache: the fields take typing');
    } else if (browserName() === 'chromium') {
      checks.expect(false, 'Chromium kept the page in its back/forward cache');
    } else {
      console.log('note: the page was not kept in the browser\'s cache; going back not checked');
    }
    await lab.close();
  }

  // Undo, redo and autofill, through the filter and the limit.
  {
    const lab = await openRunning(browser, server.url('/lab'));
    await lab.click('Btn_exp1');
    const undo = [
      ['Control+Z', async () => lab.press('Control+z')],
      ['the context menu\'s Undo', async () => lab.page.evaluate(() => document.execCommand('undo'))],
    ];
    for (const [how, doUndo] of undo) {
      await lab.clearField('Edit1');
      await lab.type('1,234');
      for (let i = 0; i < 5; i++) await lab.press('Backspace');
      await lab.type('5,678');
      await doUndo();
      await lab.settle();
      const value = await lab.value('Edit1');
      checks.expect(value.length <= limits.Edit1 && (value.match(/,/g) || []).length <= 1,
        `undo by ${how}: no second comma, at most ${limits.Edit1} characters`, value);
      await lab.page.evaluate(() => document.execCommand('redo'));
      await lab.settle();
      const redone = await lab.value('Edit1');
      checks.expect(redone.length <= limits.Edit1 && (redone.match(/,/g) || []).length <= 1,
        `redo after undo by ${how}: no second comma, at most ${limits.Edit1} characters`, redone);
    }
    // Autofill sets the text and tells the page with a bare input event.
    await lab.clearField('Edit2');
    await lab.page.evaluate(() => {
      const el = document.querySelector('[data-name="Edit2"]');
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(el, 'abc1,2,3456789');
      el.dispatchEvent(new Event('input', { bubbles: true }));
    });
    const filled = await lab.value('Edit2');
    checks.expect(/^[\d,]*$/.test(filled) && filled.length <= limits.Edit2 && (filled.match(/,/g) || []).length <= 1,
      'autofill: only what typing lets in, under the limit', filled);
    await lab.close();
  }

  // The user's zoom: the viewport's CSS pixels shrink and each holds more
  // device pixels, as a desktop browser's Ctrl+plus does (WebDriver
  // classic cannot set WebKit's device pixels).
  if (browserName() !== 'webkit') {
    const lab = await openRunning(browser, server.url('/lab'), { width: 1366, height: 768 });
    const atStart = await lab.windowBox();
    for (const zoom of [1.25, 2, 0.8]) {
      await lab.page.setViewport({ width: Math.round(1366 / zoom), height: Math.round(768 / zoom),
        deviceScaleFactor: zoom });
      await lab.settle();
      const w = await lab.windowBox();
      const scrolls = await lab.page.evaluate(() => document.scrollingElement.scrollWidth > innerWidth);
      // (The same scale but for the viewport's rounding to whole pixels;
      // refitted, it would be the zoom's share smaller.)
      checks.expect(Math.abs(w.scale - atStart.scale) < 0.01 && w.x >= 0 && w.y >= 0 &&
        scrolls === (zoom > 1),
      `zoom ${zoom * 100} %: the window ${zoom > 1 ? 'larger on the screen, the page scrolls' : 'smaller'}`,
      JSON.stringify({ start: atStart.scale, now: w.scale, x: w.x, y: w.y, scrolls }));
    }
    await lab.close();
  }

  // A server that names another charset garbles none of the page's own
  // Russian: its title, the line at the end.
  for (const charset of ['windows-1251', 'koi8-r']) {
    const lab = await openRunning(browser, server.url(`/lab?charset=${charset}`));
    const title = await lab.page.title();
    await lab.page.evaluate(() => document.getElementById('lab-window').focus());
    await lab.press('Escape');
    await lab.waitForState('ended', 5000).catch(() => {});
    const ended = await lab.page.evaluate(() => {
      const el = document.getElementById('lab-ended');
      return el ? el.textContent : null;
    });
    checks.equal([title, ended], ['Лабораторные работы, 8 класс',
      'Работа окончена. Чтобы начать её снова, обновите страницу.'],
    `served as ${charset}: the title and the end line in Russian`);
    await lab.close();
  }

  // Over HTTP too the page asks for nothing of its own (its icon is inside
  // it: no /favicon.ico).
  checks.equal(server.asked.filter((u) => !/^\/(lab|elsewhere)(\?.*)?$/.test(u)), [],
    'served over HTTP: nothing asked for but the pages themselves');

  // Phones and tablets: the turning line only on an upright phone.
  for (const [viewport, wanted] of [[{ width: 360, height: 640 }, true],
    [{ width: 640, height: 360 }, false], [{ width: 768, height: 1024 }, false]]) {
    const lab = await openRunning(browser, server.url('/lab'), viewport);
    const s = await shownLines(lab);
    const when = `${viewport.width} x ${viewport.height}`;
    if (wanted) {
      checks.expect(/Поверните/.test(s.line) && s.below && s.inside && s.whole,
        `${when}: under the window, whole, the line that suggests turning the phone`, JSON.stringify(s));
    } else {
      checks.equal(s.line, null, `${when}: no turning line`);
    }
    await lab.close();
  }
});
