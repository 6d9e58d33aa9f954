// SPDX-License-Identifier: GPL-3.0-or-later
// The browser side of the web tests: starts Chromium (or Firefox through
// WebDriver BiDi, or WebKit through webdriver.mjs) headless with a fresh
// profile that is deleted after, in an older browser's world where
// LAB_WORLD names one (worlds.mjs),
// opens the lab page from file:// with every other request failed and
// recorded, waits for the program to run, and gives the tests real input
// (the mouse at a control's on-screen centre, so the window's scale is
// honoured; the keyboard), screenshots of the window, and what the page
// went through: console errors, page errors, requests. It reads the page
// only through the DOM the web backend promises; it never calls into the
// program or fakes an event in the page.
import { existsSync, mkdtempSync, rmSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { SkipTest } from './checks.mjs';
import { kDriver, launchWebKit } from './webdriver.mjs';
import { labWorld } from './worlds.mjs';

// puppeteer-core lives in the build folder (tests/web/install.sh); an ES
// import does not search NODE_PATH, require does.
const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

const kExecutables = {
  chromium: '/usr/bin/chromium',
  firefox: '/usr/bin/firefox-esr',
  webkit: kDriver,  // WebKitGTK's MiniBrowser through its WebDriver (webdriver.mjs)
};

export function labPage() {
  const page = process.env.LAB_PAGE;
  if (!page) throw new Error('LAB_PAGE is not set (the path of parallel_lab.html)');
  return resolve(page);
}

export function browserName() {
  const name = process.env.LAB_BROWSER || 'chromium';
  if (!kExecutables[name]) throw new Error(`LAB_BROWSER "${name}": chromium, firefox or webkit`);
  return name;
}

// Where a test leaves its screenshots: LAB_OUTPUT, else beside the page.
export function outputDir(test) {
  const base = process.env.LAB_OUTPUT || join(dirname(labPage()), 'web_tests', 'output');
  const world = process.env.LAB_WORLD;
  const dir = join(base, world ? `${browserName()}-${world}` : browserName(), test);
  mkdirSync(dir, { recursive: true });
  return dir;
}

// Options: prefs, Firefox's preferences to start it with (its own switches
// for features, such as an old version's world).
export async function launchBrowser(name = browserName(), { prefs } = {}) {
  if (!existsSync(kExecutables[name])) throw new SkipTest(`${kExecutables[name]} is not installed`);
  if (name === 'webkit') {
    if (labWorld()) throw new SkipTest('WebDriver classic cannot change the page\'s world');
    return launchWebKit();
  }
  const profile = mkdtempSync(join(tmpdir(), `lab-${name}-`));
  // However the process ends (puppeteer kills its browser at exit).
  process.on('exit', () => rmSync(profile, { recursive: true, force: true }));
  const options = {
    executablePath: kExecutables[name],
    headless: true,
    userDataDir: profile,
    defaultViewport: null,
  };
  if (name === 'chromium') {
    // Chromium's sandbox cannot start as root; other users keep it.
    const sandbox = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    options.args = [...sandbox, '--no-first-run', '--no-default-browser-check',
      '--window-size=1600,900'];
  } else {
    options.browser = 'firefox';
    const world = labWorld();
    if (prefs || (world && world.prefs)) {
      options.extraPrefsFirefox = { ...(world && world.prefs), ...prefs };
    }
  }
  let browser;
  try {
    browser = await puppeteer.launch(options);
  } catch (e) {
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

// One open lab page: its puppeteer page and what happened on it.
export class Lab {
  constructor(browser, page, url) {
    this.browser = browser;
    this.page = page;
    this.url = url;
    this.requests = [];  // every request other than the page itself
    this.consoleErrors = [];
    this.pageErrors = [];
  }

  // Console errors, page errors and requests, one line each.
  problems() {
    return [
      ...this.consoleErrors.map((t) => `console error: ${t}`),
      ...this.pageErrors.map((t) => `page error: ${t}`),
      ...this.requests.map((u) => `request made: ${u}`),
    ];
  }

  async state() {
    return this.page.evaluate(() => window.labState);
  }

  async waitForState(state, timeout = 20000) {
    await this.page.waitForFunction((s) => window.labState === s, { timeout, polling: 50 }, state);
  }

  // Loads the page afresh and waits until the program runs and has made
  // every control's element (those the first frame does not show come
  // right after it).
  async reload() {
    await this.page.goto(this.url, { waitUntil: 'load' });
    await this.waitForState('running');
    await this.page.waitForFunction(() => window.labBuilt === true, { timeout: 20000, polling: 20 });
  }

  async setViewport(width, height) {
    await this.page.setViewport({ width, height });
    // The page scales its window on resize; let that land before measuring.
    await this.settle();
  }

  // Lets what an event set going land: a task the program posted with a
  // zero delay, then a frame.
  async settle() {
    await this.page.evaluate(() => new Promise((r) => setTimeout(() => requestAnimationFrame(() => r()), 0)));
  }

  // The control's box on the screen (after the window's scale), in CSS px
  // of the viewport; null when there is no such control.
  async box(name) {
    return this.page.evaluate((n) => {
      const el = document.querySelector(`[data-name="${n}"]`);
      if (!el) return null;
      const r = el.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    }, name);
  }

  // The window's box on the screen, its scale and its own (unscaled) size.
  async windowBox() {
    return this.page.evaluate(() => {
      const w = document.getElementById('lab-window');
      if (!w) return null;
      const r = w.getBoundingClientRect();
      return {
        x: r.left, y: r.top, width: r.width, height: r.height,
        scale: r.width / w.offsetWidth,
        size: { width: w.offsetWidth, height: w.offsetHeight },
        viewport: { width: innerWidth, height: innerHeight },
      };
    });
  }

  // A real left click at the control's on-screen centre.
  async click(name, options = {}) {
    const b = await this.box(name);
    if (!b) throw new Error(`no control "${name}" to click`);
    await this.page.mouse.click(b.x + b.width / 2, b.y + b.height / 2, options);
  }

  // A real click at a point of the window given in its own (unscaled)
  // coordinates.
  async clickAt(x, y, options = {}) {
    const w = await this.windowBox();
    await this.page.mouse.click(w.x + x * w.scale, w.y + y * w.scale, options);
  }

  // Types the text key by key. A character the US layout has no key for
  // (a Cyrillic letter) is sent as the key event a layout with it makes,
  // with its text: puppeteer would insert it as text instead, which in
  // Chromium lands wherever the last text selection was, not where the
  // focus is.
  async type(text) {
    for (const ch of text) {
      if (ch >= ' ' && ch <= '~') {
        await this.page.keyboard.type(ch);
      } else if (browserName() === 'chromium') {
        const cdp = await this.cdp();
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch, unmodifiedText: ch });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
      } else {
        await this.page.keyboard.type(ch);
      }
    }
  }

  // The page's DevTools session (Chromium), made once.
  async cdp() {
    if (!this.cdpSession) this.cdpSession = await this.page.createCDPSession();
    return this.cdpSession;
  }

  // A key, or a chord such as "Control+V" / "Shift+Insert".
  async press(chord) {
    if (chord === 'Shift+Insert' && this.browser.xkey) {
      // WebKitGTK pastes only for the X server's own key events.
      await this.browser.xkey('shift+Insert');
      return;
    }
    const keys = chord.split('+');
    const key = keys.pop();
    for (const k of keys) await this.page.keyboard.down(k);
    await this.page.keyboard.press(key);
    for (const k of keys.reverse()) await this.page.keyboard.up(k);
  }

  // A click into an entry field, then its text typed.
  async enter(name, text) {
    await this.click(name);
    await this.type(text);
  }

  // Deletes the field's text with the keyboard, as a pupil would.
  async clearField(name) {
    await this.click(name);
    await this.press('End');
    const length = await this.page.evaluate(
      (n) => document.querySelector(`[data-name="${n}"]`).value.length, name);
    for (let i = 0; i < length; ++i) await this.press('Backspace');
  }

  async value(name) {
    return this.page.evaluate((n) => document.querySelector(`[data-name="${n}"]`).value, name);
  }

  // What a control shows: visibility, colour, description, checked state,
  // place and size in its parent.
  async control(name) {
    return this.page.evaluate((n) => {
      const el = document.querySelector(`[data-name="${n}"]`);
      if (!el) return null;
      const style = getComputedStyle(el);
      return {
        visible: style.visibility !== 'hidden',
        color: style.color,
        value: el.value,
        description: el.getAttribute('aria-description') || '',
        checked: el.getAttribute('aria-checked'),
        left: el.offsetLeft, top: el.offsetTop,
        width: el.offsetWidth, height: el.offsetHeight,
      };
    }, name);
  }

  // The name of the control under a point of the viewport, or '' (the
  // window itself) or null (outside it).
  async controlAt(x, y) {
    return this.page.evaluate((px, py) => {
      const el = document.elementFromPoint(px, py);
      if (!el || !el.closest('#lab-window')) return null;
      const c = el.closest('[data-name]');
      return c ? c.dataset.name : '';
    }, x, y);
  }

  // The window's picture, or a part of it given in window coordinates.
  async screenshot(file, region) {
    const w = await this.windowBox();
    const clip = region
      ? { x: w.x + region.x * w.scale, y: w.y + region.y * w.scale,
        width: region.width * w.scale, height: region.height * w.scale }
      : { x: w.x, y: w.y, width: w.width, height: w.height };
    return this.page.screenshot({ path: file, clip });
  }

  // Puts a text on the clipboard through the browser's clipboard API, so
  // that a paste key has something to paste. Chromium is given the
  // permission; Firefox lets a page write it only just after a real click
  // (the user's activation), so there call it right after one.
  async setClipboard(text) {
    if (this.browser.setClipboard) {
      await this.browser.setClipboard(text);
      return;
    }
    if (browserName() === 'chromium') {
      await this.page.browserContext().overridePermissions('file://',
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await this.page.bringToFront();
      // A busy machine can leave the tab unfocused, and Chromium lets only
      // a focused document write the clipboard: the tab is held focused.
      const cdp = await this.cdp();
      await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    }
    await this.page.evaluate((t) => navigator.clipboard.writeText(t), text);
  }

  async close() {
    await this.browser.close();
  }
}

// Opens the lab page in a new browser (or the one given) and waits for the
// program to run. Options: viewport {width, height}, offline (Chromium: the
// network emulated offline before the page loads), world (a script run in
// the page before any of its own, to take away what an older browser
// lacks), file (another copy of the page).
export async function openLab({ browser, viewport = { width: 1600, height: 900 }, offline = false,
  world, file } = {}) {
  const ownBrowser = !browser;
  browser = browser || (await launchBrowser());
  const page = (ownBrowser && (await browser.pages())[0]) || (await browser.newPage());
  const url = pathToFileURL(file || labPage()).href;
  await enterWorld(page, world);
  const lab = new Lab(browser, page, url);
  if (!ownBrowser) lab.close = async () => page.close();
  page.on('console', (m) => {
    if (m.type() === 'error') lab.consoleErrors.push(m.text());
  });
  page.on('pageerror', (e) => lab.pageErrors.push(String(e && e.message ? e.message : e)));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    // The page itself (and its reloads) is the one request allowed; data:
    // and blob: URLs are the page's own inline content (its wasm, faces),
    // read without asking anything outside it.
    const u = request.url();
    if ((u === url && request.isNavigationRequest()) || /^(data|blob):/.test(u)) {
      request.continue();
    } else {
      lab.requests.push(u.length > 200 ? `${u.slice(0, 200)}…` : u);
      request.abort('failed');
    }
  });
  if (offline) {
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  }
  await page.setViewport(viewport);
  await lab.reload();
  return lab;
}

// The world LAB_WORLD names, then the test's own, made before the page runs.
async function enterWorld(page, world) {
  const older = labWorld();
  if (older) await page.evaluateOnNewDocument(older.script);
  if (world) await page.evaluateOnNewDocument(world);
}

// A page opened as a pupil would open it, without waiting for the program:
// for a start that fails. Options: world (as for openLab), javaScript
// (false: scripts off).
export async function openAny(browser, url, { world, javaScript = true,
  viewport = { width: 1600, height: 900 } } = {}) {
  const page = await browser.newPage();
  const lab = new Lab(browser, page, url);
  lab.close = async () => page.close();
  page.on('console', (m) => {
    if (m.type() === 'error') lab.consoleErrors.push(m.text());
  });
  page.on('pageerror', (e) => lab.pageErrors.push(String(e && e.message ? e.message : e)));
  await enterWorld(page, world);
  if (!javaScript) await page.setJavaScriptEnabled(false);
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  return lab;
}
