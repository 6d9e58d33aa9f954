// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the page's start can fail, as a pupil meets it, ends in one
// Russian line that says what to do, never a blank page: no WebAssembly, a
// site whose security policy forbids it (or forbids the page's scripts),
// scripts off, a file cut short in its program's data or its script, an
// altered file, a script error, too little memory, a copy saved by the
// browser. And on a slow link the "Загрузка…" line is there from the first
// bytes, and the window replaces it once the rest has come. The page is
// served from localhost where a server is part of the case, and opened
// from file:// otherwise; each failure's screen is kept as a picture.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { runTest } from './checks.mjs';
import { browserName, labPage, launchBrowser, openAny, openLab, outputDir } from './harness.mjs';

const page = readFileSync(labPage(), 'ascii');
const programAt = page.indexOf('id="lab-program">');
const scriptEnd = page.lastIndexOf('</script>');
// The page with one character of its program's data changed.
function altered(text) {
  const start = text.indexOf('>', programAt) + 1;
  const at = start + Math.floor((text.indexOf('<', start) - start) / 2);
  return text.slice(0, at) + (text[at] === 'A' ? 'B' : 'A') + text.slice(at + 1);
}

// The page up to its first lines (a few kilobytes: the head and them).
const firstBytes = page.indexOf('</p>', page.indexOf('id="lab-blocked"')) + 4;

// A server of the page: with the headers a case asks for; /slow sends the
// first bytes and the rest only once release() is called.
function startServer() {
  let release;
  const released = new Promise((r) => { release = r; });
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const headers = { 'Content-Type': 'text/html' };
    const policy = url.searchParams.get('policy');
    if (policy) headers['Content-Security-Policy'] = policy;
    response.writeHead(200, headers);
    if (url.pathname === '/slow') {
      response.write(page.slice(0, firstBytes));
      released.then(() => response.end(page.slice(firstBytes)));
    } else {
      response.end(page);
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: (path, query = {}) => `http://127.0.0.1:${server.address().port}${path}?${new URLSearchParams(query)}`,
    release,
    close: async () => { release(); server.closeAllConnections(); server.close(); },
  })));
}

const scratch = mkdtempSync(join(tmpdir(), 'lab-start-'));
function copyOfPage(name, text) {
  const file = join(scratch, name);
  writeFileSync(file, text, 'ascii');
  return pathToFileURL(file).href;
}

// What the page shows: its lines (the failure's, the static one for
// scripts that never ran), whether a window is there, and what failed.
async function shown(lab) {
  return lab.page.evaluate(() => {
    const text = (id) => {
      const el = document.getElementById(id);
      if (!el) return null;
      const r = el.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility !== 'hidden'
        ? el.textContent : null;
    };
    return { line: text('lab-start'), blocked: text('lab-blocked'),
      window: !!document.getElementById('lab-window'),
      failure: window.labFailure || null, state: window.labState || null };
  });
}

// Each case: how the page is opened, the failure the page must name (null:
// no script of the page ran) and a word its line must hold.
const kCases = [
  { name: 'no-wasm', failure: 'no-wasm', word: 'WebAssembly', world: 'delete window.WebAssembly;' },
  { name: 'site-policy-wasm', failure: 'policy', word: 'WebAssembly', served: "script-src 'unsafe-inline'" },
  { name: 'site-policy-scripts', failure: null, word: 'JavaScript', served: "script-src 'self'" },
  { name: 'scripts-off', failure: null, word: 'JavaScript', javaScript: false, only: 'chromium' },
  { name: 'cut-in-program', failure: 'damaged', word: 'повреждён', text: page.slice(0, programAt + 100000) },
  { name: 'cut-in-script', failure: 'damaged', word: 'повреждён', text: page.slice(0, scriptEnd - 3000) },
  // One character of the packed program changed, halfway through it.
  { name: 'altered', failure: 'damaged', word: 'повреждён', text: altered(page) },
  { name: 'script-error', failure: 'error', word: 'ошибки',
    world: 'HTMLCanvasElement.prototype.getContext = function () { return null; };' },
  { name: 'out-of-memory', failure: 'memory', word: 'памяти',
    world: 'WebAssembly.instantiate = function () { return Promise.reject(new RangeError(' +
      '"WebAssembly.instantiate(): Out of memory: Cannot allocate Wasm memory for new instance")); };' },
];

await runTest('start_failures', async (checks, toClose) => {
  const browser = await launchBrowser();
  toClose.push(browser);
  const server = await startServer();
  toClose.push(server);
  const out = outputDir('start_failures');

  // A copy the browser saved of the running page: its DOM as it stood.
  const running = await openLab({ browser });
  const saved = await running.page.evaluate(() => `<!DOCTYPE html>\n${document.documentElement.outerHTML}`);
  await running.close();
  const cases = [...kCases, { name: 'saved-copy', failure: 'copy', word: 'копия', text: saved }];

  for (const c of cases) {
    if (c.only && c.only !== browserName()) continue;
    if (c.world && browserName() === 'webkit') {
      console.log(`note: ${c.name} not run: WebDriver classic cannot change the page's world first`);
      continue;
    }
    const url = c.served ? server.url('/page', { policy: c.served })
      : c.text ? copyOfPage(`${c.name}.html`, c.text) : pathToFileURL(labPage()).href;
    const lab = await openAny(browser, url, { world: c.world, javaScript: c.javaScript });
    // A failure found once the program was to start lands a little later.
    if (c.failure) {
      await lab.page.waitForFunction(() => window.labState === 'failed', { timeout: 20000, polling: 50 })
        .catch(() => {});
    }
    const s = await shown(lab);
    const line = c.failure ? s.line : s.blocked;
    checks.expect(s.failure === c.failure && !s.window && line !== null && line.includes(c.word),
      `${c.name}: one line that says what to do ("${c.word}"), no window`, JSON.stringify(s));
    await lab.page.screenshot({ path: join(out, `${c.name}.png`) });
    await lab.close();
  }

  // A slow link: the first bytes already say "Загрузка…"; the rest brings
  // the window in its place. (WebDriver classic answers nothing while a
  // page loads.)
  if (browserName() === 'webkit') {
    console.log('note: the slow link not run: WebDriver classic waits for the whole page');
    return;
  }
  const slow = await browser.newPage();
  await slow.setViewport({ width: 1600, height: 900 });
  const loaded = slow.goto(server.url('/slow'), { waitUntil: 'load', timeout: 60000 });
  await slow.waitForFunction(() => {
    const el = document.getElementById('lab-start');
    return el && el.getBoundingClientRect().height > 0;
  }, { timeout: 20000, polling: 50 });
  await slow.screenshot({ path: join(out, 'slow-link.png') });
  checks.equal(await slow.evaluate(() => [document.getElementById('lab-start').textContent,
    getComputedStyle(document.getElementById('lab-blocked')).display,
    !!document.getElementById('lab-window')]), ['Загрузка…', 'none', false],
  `a slow link: "Загрузка…" alone from the first ${firstBytes} bytes, before the window`);
  server.release();
  await loaded;
  await slow.waitForFunction(() => window.labState === 'running', { timeout: 20000, polling: 50 });
  checks.equal(await slow.evaluate(() => [!!document.getElementById('lab-start'),
    !!document.getElementById('lab-window')]), [false, true],
  'a slow link: once the rest has come, the window in place of the line');
  await slow.close();
});
