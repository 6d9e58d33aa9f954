// SPDX-License-Identifier: GPL-3.0-or-later
// A learning platform's player for the web tests, as Moodle's plays a
// SCORM package: a page on a local HTTP server that puts the platform's
// runtime object on its own window (API for SCORM 1.2, API_1484_11 for
// 2004) and the package's page in an iframe that fills it. The runtime is
// scorm-again (npm), an LMS-side implementation written by others; every
// call the page makes into it is also listed in the player's
// window.labCalls. Other runtimes: "false" answers false to every call,
// "throws" throws from every call, "none" puts no runtime there. The
// package is unpacked from its zip, as a platform does on upload. The
// frame is given to the tests as a Lab (harness.mjs), with the real mouse
// and keyboard of its page.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

import { Lab } from './harness.mjs';

const require = createRequire(import.meta.url);
const kRuntime = require.resolve('scorm-again')  // its dist/scorm-again.js, for browsers;

const kCalls = {
  '1.2': ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
    'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'],
  '2004': ['Initialize', 'Terminate', 'GetValue', 'SetValue', 'Commit', 'GetLastError',
    'GetErrorString', 'GetDiagnostic'],
};
const kObject = { '1.2': 'API', '2004': 'API_1484_11' };

// The player page: the runtime first, then the frame.
function playerPage({ version, runtime, mode, frameSrc }) {
  const calls = JSON.stringify(kCalls[version]);
  const object = kObject[version];
  let make;
  if (runtime === 'scorm-again') {
    const start = version === '1.2'
      ? `{ core: { lesson_mode: ${JSON.stringify(mode)} } }`
      : `{ mode: ${JSON.stringify(mode)} }`;
    make = `var api = new ${version === '1.2' ? 'Scorm12API' : 'Scorm2004API'}({ logLevel: 5 });
      api.loadFromJSON(${start});
      window.labRuntime = api;`;
  } else if (runtime === 'false') {
    make = `var api = {}; ${calls}.forEach(function (n) { api[n] = function () { return 'false'; }; });`;
  } else {
    make = `var api = {}; ${calls}.forEach(function (n) {
      api[n] = function () { throw new Error('the platform failed'); }; });`;
  }
  const install = runtime === 'none' ? '' : `
    ${make}
    window.labCalls = [];
    var spy = {};
    ${calls}.forEach(function (n) {
      spy[n] = function () {
        var args = Array.prototype.slice.call(arguments);
        window.labCalls.push([n].concat(args.map(String)));
        return api[n].apply(api, args);
      };
    });
    window.${object} = spy;`;
  return `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>player</title>
<style>html, body { margin: 0; height: 100%; overflow: hidden; }
iframe { position: fixed; left: 0; top: 0; width: 100%; height: 100%; border: 0; }</style>
<script src="/scorm-again.js"></script>
<script>${install}</script>
</head><body><iframe src="${frameSrc}"></iframe></body></html>`;
}

const kTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.xml': 'text/xml' };

// Serves players at /player?version=…&runtime=…&mode=…&cross=1 and the
// unpacked package under /sco/. With cross, the frame comes from another
// origin (localhost against 127.0.0.1), where the runtime cannot be
// reached.
export async function startPlayerServer(zip) {
  const dir = mkdtempSync(join(tmpdir(), 'lab-scorm-'));
  execFileSync('python3', ['-c', 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])',
    zip, dir]);
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let body;
    let type = 'text/html; charset=utf-8';
    if (url.pathname === '/player') {
      const port = server.address().port;
      const origin = url.searchParams.get('cross') ? `http://localhost:${port}` : '';
      body = playerPage({
        version: url.searchParams.get('version'),
        runtime: url.searchParams.get('runtime') || 'scorm-again',
        mode: url.searchParams.get('mode') || 'normal',
        frameSrc: `${origin}/sco/parallel_lab.html`,
      });
    } else if (url.pathname === '/scorm-again.js') {
      body = readFileSync(kRuntime);
      type = kTypes['.js'];
    } else if (url.pathname.startsWith('/sco/')) {
      const file = normalize(join(dir, url.pathname.slice('/sco/'.length)));
      if (!file.startsWith(dir)) {
        response.writeHead(403).end();
        return;
      }
      try {
        body = readFileSync(file);
        type = kTypes[extname(file)] || 'application/octet-stream';
      } catch {
        response.writeHead(404).end();
        return;
      }
    } else {
      // The browser's own request for the player's icon is answered with
      // nothing rather than an error.
      response.writeHead(url.pathname === '/favicon.ico' ? 204 : 404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: (query) => `http://127.0.0.1:${server.address().port}/player?${new URLSearchParams(query)}`,
    close: async () => {
      await new Promise((resolve) => server.close(resolve));
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// The player opened in a new tab of `browser`, and the lab in its frame as
// a Lab whose checks read the frame and whose input is the tab's.
export async function openPlayer(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 900 });
  const consoleMessages = [];
  page.on('console', (m) => consoleMessages.push({ type: m.type(), text: m.text() }));
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(String(e && e.message ? e.message : e)));
  await page.goto(url, { waitUntil: 'load' });
  const frame = await waitForFrame(page);
  const inFrame = {
    evaluate: (...a) => frame.evaluate(...a),
    waitForFunction: (...a) => frame.waitForFunction(...a),
    mouse: page.mouse,
    keyboard: page.keyboard,
    screenshot: (...a) => page.screenshot(...a),
    createCDPSession: () => page.createCDPSession(),
    browserContext: () => page.browserContext(),
    bringToFront: () => page.bringToFront(),
  };
  const lab = new Lab(browser, inFrame, url);
  lab.consoleMessages = consoleMessages;
  lab.pageErrors = pageErrors;
  lab.consoleErrors = [];
  page.on('console', (m) => { if (m.type() === 'error') lab.consoleErrors.push(m.text()); });
  lab.player = page;
  lab.close = async () => page.close();
  await lab.waitForState('running');
  await frame.waitForFunction(() => window.labBuilt === true, { timeout: 20000, polling: 20 });
  return lab;
}

async function waitForFrame(page) {
  for (let i = 0; i < 200; ++i) {
    const frame = page.frames().find((f) => f.url().includes('/sco/parallel_lab.html'));
    if (frame) return frame;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('the package\'s page did not load in the player');
}

// What the player's runtime holds and was asked.
export async function runtimeData(lab) {
  return lab.player.evaluate(() => ({
    calls: window.labCalls || null,
    cmi: window.labRuntime ? JSON.parse(JSON.stringify(window.labRuntime.cmi)) : null,
  }));
}
