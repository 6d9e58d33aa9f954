// SPDX-License-Identifier: GPL-3.0-or-later
// WebKit for the web tests: WebKitGTK's MiniBrowser, driven by Debian's
// WebKitWebDriver over W3C WebDriver classic (puppeteer cannot drive it),
// on an X server of its own (Xvfb), behind the part of puppeteer's browser
// and page that the tests use: evaluate and waitForFunction, the real mouse
// and keyboard (WebDriver actions), screenshots (cut to a clip here),
// the viewport (the window's size less its toolbar), going to a page and
// back. What WebDriver classic cannot do it does not pretend to: no script
// before the page's own (evaluateOnNewDocument throws SkipTest), no
// console or page errors reported, no request stopped (the page's own
// policy forbids every request). The clipboard is the X server's, set with
// xclip. Nothing here knows the lab.
import { execFile, spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

import { SkipTest } from './checks.mjs';
import { decodePng } from './png.mjs';

export const kDriver = '/usr/bin/WebKitWebDriver';
const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Puppeteer's key names as WebDriver's key values.
const kKeys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009',
  Alt: '\uE00A', Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010',
  Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017', Meta: '\uE03D', Space: ' ',
};
for (let n = 1; n <= 12; n++) kKeys[`F${n}`] = String.fromCharCode(0xE031 + n - 1);

function keyValue(name) {
  if (kKeys[name]) return kKeys[name];
  const m = /^Key([A-Z])$/.exec(name) || /^Digit([0-9])$/.exec(name);
  if (m) return m[1].toLowerCase();
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver key for "${name}"`);
}

function freePort() {
  return new Promise((resolve) => {
    const s = createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

// An 8-bit RGBA PNG of the pixels.
function encodePng(width, height, rgba) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (buf) => {
    let c = 0xFFFFFFFF;
    for (const b of buf) c = crcTable[(c ^ b) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  };
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'ascii');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 6;
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) {
    rgba.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  }
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

class Driver {
  constructor(base) { this.base = base; }

  async send(method, path, body) {
    const response = await fetch(`${this.base}${path}`, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
      throw new Error(`WebDriver ${method} ${path}: ${answer.value && answer.value.message}`);
    }
    return answer.value;
  }
}

class Mouse {
  constructor(page) { this.page = page; }

  async click(x, y, { count = 1 } = {}) {
    const at = { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' };
    const press = [];
    for (let i = 0; i < count; i++) {
      press.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
    }
    await this.page.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [at, ...press] }]);
  }
}

class Keyboard {
  constructor(page) { this.page = page; }

  async keys(actions) {
    await this.page.actions([{ type: 'key', id: 'keyboard', actions }]);
  }

  async down(name) { await this.keys([{ type: 'keyDown', value: keyValue(name) }]); }

  async up(name) { await this.keys([{ type: 'keyUp', value: keyValue(name) }]); }

  async press(name) {
    const value = keyValue(name);
    await this.keys([{ type: 'keyDown', value }, { type: 'keyUp', value }]);
  }

  async type(text) {
    for (const ch of text) await this.press(ch);
  }
}

class Page {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.mouse = new Mouse(this);
    this.keyboard = new Keyboard(this);
  }

  async use() {
    if (this.browser.current !== this.handle) {
      await this.browser.driver.send('POST', '/window', { handle: this.handle });
      this.browser.current = this.handle;
    }
    return this.browser.driver;
  }

  async actions(actions) {
    const d = await this.use();
    // Keys held down stay down (no release) until their own keyUp.
    await d.send('POST', '/actions', { actions });
  }

  // The function run in the page with its arguments; its result (a
  // promise's too) as JSON.
  async evaluate(fn, ...args) {
    const d = await this.use();
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, arguments[0]))
        .then((v) => done({ json: JSON.stringify(v === undefined ? null : v) }),
          (e) => done({ error: String(e) }));`;
    // As JSON text, so that objects keep their keys' order.
    const answer = await d.send('POST', '/execute/async', { script, args: [args] });
    if (answer && answer.error) throw new Error(`evaluate: ${answer.error}`);
    return answer ? JSON.parse(answer.json) : null;
  }

  async waitForFunction(fn, { timeout = 30000, polling = 50 } = {}, ...args) {
    const until = Date.now() + timeout;
    for (;;) {
      try {
        if (await this.evaluate(fn, ...args)) return true;
      } catch (e) {
        // A page being replaced: asked again.
      }
      if (Date.now() > until) throw new Error(`waitForFunction timed out after ${timeout} ms`);
      await sleep(polling);
    }
  }

  async goto(url) {
    const d = await this.use();
    await d.send('POST', '/url', { url });
  }

  async goBack() {
    const d = await this.use();
    await d.send('POST', '/back', {});
  }

  async title() {
    const d = await this.use();
    return d.send('GET', '/title');
  }

  // The window sized so that its viewport is width × height.
  async setViewport({ width, height }) {
    const d = await this.use();
    for (let tries = 0; tries < 3; tries++) {
      const inner = await this.evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
      if (inner[0] === width && inner[1] === height) return;
      await d.send('POST', '/window/rect',
        { width: width + inner[2] - inner[0], height: height + inner[3] - inner[1] });
      await sleep(100);
    }
  }

  async screenshot({ path, clip } = {}) {
    const d = await this.use();
    let png = Buffer.from(await d.send('GET', '/screenshot'), 'base64');
    if (clip) {
      const full = decodePng(png);
      const x = Math.round(clip.x), y = Math.round(clip.y);
      const width = Math.round(clip.width), height = Math.round(clip.height);
      const out = Buffer.alloc(width * height * 4);
      for (let row = 0; row < height; row++) {
        Buffer.from(full.rgba.buffer, full.rgba.byteOffset, full.rgba.length).copy(out, row * width * 4, ((y + row) * full.width + x) * 4,
          ((y + row) * full.width + x + width) * 4);
      }
      png = encodePng(width, height, out);
    }
    if (path) writeFileSync(path, png);
    return png;
  }

  async bringToFront() {}
  async setRequestInterception() {}
  on() {}
  async setJavaScriptEnabled() { throw new SkipTest('WebDriver cannot turn WebKit\'s scripts off'); }
  async evaluateOnNewDocument() {
    throw new SkipTest('WebDriver classic runs no script before the page\'s own');
  }
  async createCDPSession() { throw new SkipTest('WebKit has no DevTools protocol'); }

  async close() {
    const d = await this.use();
    const left = await d.send('DELETE', '/window');
    this.browser.current = null;
    if (left.length) await this.browser.switchTo(left[0]);
  }
}

export async function launchWebKit() {
  const profile = mkdtempSync(join(tmpdir(), 'lab-webkit-'));
  const children = [];
  const stop = () => {
    for (const c of children.reverse()) c.kill('SIGTERM');
    rmSync(profile, { recursive: true, force: true });
  };
  process.on('exit', stop);
  // The X server picks its own display and says which.
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  children.push(xvfb);
  const display = await new Promise((resolve, reject) => {
    xvfb.stdout.once('data', (d) => resolve(`:${String(d).trim()}`));
    xvfb.once('exit', () => reject(new Error('Xvfb did not start')));
  });
  const port = await freePort();
  const env = { ...process.env, DISPLAY: display, HOME: profile, XDG_CACHE_HOME: profile,
    XDG_DATA_HOME: profile, XDG_CONFIG_HOME: profile };
  const driverProcess = spawn(kDriver, [`--port=${port}`], { env, stdio: 'ignore' });
  children.push(driverProcess);
  let sessionId;
  for (let tries = 0; !sessionId; tries++) {
    try {
      const response = await fetch(`http://127.0.0.1:${port}/session`, {
        method: 'POST', headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions':
          { binary: kMiniBrowser, args: ['--automation'] } } } }),
      });
      sessionId = (await response.json()).value.sessionId;
    } catch (e) {
      if (tries > 100) throw e;
      await sleep(50);
    }
  }
  const driver = new Driver(`http://127.0.0.1:${port}/session/${sessionId}`);
  const browser = {
    driver, display, current: null,
    async switchTo(handle) {
      await driver.send('POST', '/window', { handle });
      browser.current = handle;
    },
    async pages() { return [new Page(browser, await driver.send('GET', '/window'))]; },
    async newPage() {
      // A window, not a tab: a tab behind another draws no frames.
      const { handle } = await driver.send('POST', '/window/new', { type: 'window' });
      return new Page(browser, handle);
    },
    // The X server's clipboard, where Shift+Insert pastes from.
    async setClipboard(text) {
      await new Promise((resolve, reject) => {
        const xclip = execFile('xclip', ['-selection', 'clipboard', '-loops', '0'],
          { env: { ...process.env, DISPLAY: display } }, () => {});
        xclip.on('error', reject);
        xclip.stdin.end(text, resolve);
      });
    },
    // A key as the X server sends it (xdotool), to the focused window.
    async xkey(keys) {
      await new Promise((resolve, reject) => execFile('xdotool', ['key', keys],
        { env: { ...process.env, DISPLAY: display } }, (e) => (e ? reject(e) : resolve())));
      await sleep(50);
    },
    async close() {
      try {
        await driver.send('DELETE', '');
      } finally {
        stop();
      }
    },
  };
  return browser;
}
