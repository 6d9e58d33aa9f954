// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the program first shows it (the title page and the bar),
// made once when the page is built, so that the page can show it while it
// is still reading and starting the program (page.html, "lab-first"). The
// program's own script and WebAssembly run here in node, on a small
// stand-in for the page's document that keeps what the page's scripts
// make of it, until the program says its window is shown; that window is
// then written out as static HTML:
//   - every element as the page's scripts made it, with its ARIA (a screen
//     reader that reads the page as it loads reads the title page in it),
//     its id "lab-first" in place of the window's and without the window's
//     landmark, which the program's own window brings a moment later;
//   - every element's inline style as a rule of one stylesheet, keyed by
//     a data-first number, since the page's security policy lets no
//     style attribute through;
//   - each picture's canvas as an <img> of the same pixels, the ones the
//     program's own decoder gave, losslessly as PNG.
// It neither places the window nor decides anything: the program's rules
// ran to make it, and the page's first script puts it where the program
// will put its own (start.js).
//
//   node first_window.mjs SCRIPT WASM FACE_METRICS OUT
//
// FACE_METRICS is the page's "lab-face-metrics" text: each face's ascent
// and descent per em, which the stand-in's text measuring answers from,
// rounded to whole pixels as Chromium and WebKit round them.
import { readFileSync, writeFileSync } from 'node:fs';
import { createContext, runInContext } from 'node:vm';
import { deflateSync } from 'node:zlib';

const [scriptPath, wasmPath, faceMetrics, outPath] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: first_window.mjs SCRIPT WASM FACE_METRICS OUT');
  process.exit(2);
}

// --- The stand-in document: elements, their attributes, styles, text.

const kebab = (name) => name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());

// An element's style: properties in the order first set, as the browser
// serialises them; set to '' removes one.
function makeStyle() {
  const props = new Map();
  const set = (name, value) => {
    const text = String(value);
    if (text === '') props.delete(name);
    else props.set(name, text);
  };
  const target = {
    setProperty: (name, value) => set(name, value),
    removeProperty: (name) => props.delete(name),
    getPropertyValue: (name) => props.get(name) || '',
    get cssText() { return [...props].map(([k, v]) => `${k}: ${v};`).join(' '); },
    props,
  };
  return new Proxy(target, {
    get: (t, key) => (key in t ? t[key] : props.get(kebab(String(key))) || ''),
    set: (t, key, value) => {
      set(kebab(String(key)), value);
      return true;
    },
  });
}

class Node {
  constructor() {
    this.childNodes = [];
    this.parentNode = null;
  }

  appendChild(child) { return this.insertBefore(child, null); }

  insertBefore(child, next) {
    if (child.parentNode) child.parentNode.removeChild(child);
    const at = next ? this.childNodes.indexOf(next) : -1;
    if (at < 0) this.childNodes.push(child);
    else this.childNodes.splice(at, 0, child);
    child.parentNode = this;
    return child;
  }

  removeChild(child) {
    const at = this.childNodes.indexOf(child);
    if (at >= 0) this.childNodes.splice(at, 1);
    child.parentNode = null;
    return child;
  }

  contains(other) {
    for (let n = other; n; n = n.parentNode) if (n === this) return true;
    return false;
  }

  get textContent() { return this.childNodes.map((c) => c.textContent).join(''); }

  set textContent(text) {
    for (const c of this.childNodes) c.parentNode = null;
    this.childNodes = text === '' ? [] : [new Text(String(text))];
    for (const c of this.childNodes) c.parentNode = this;
  }

  addEventListener() {}

  removeEventListener() {}
}

class Text extends Node {
  constructor(text) {
    super();
    this.text = text;
  }

  get textContent() { return this.text; }
}

class Element extends Node {
  constructor(tag) {
    super();
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.style = makeStyle();
    const element = this;
    this.dataset = new Proxy({}, {
      get: (t, key) => element.getAttribute('data-' + kebab(String(key))) ?? undefined,
      set: (t, key, value) => {
        element.setAttribute('data-' + kebab(String(key)), value);
        return true;
      },
      deleteProperty: (t, key) => {
        element.removeAttribute('data-' + kebab(String(key)));
        return true;
      },
    });
  }

  setAttribute(name, value) { this.attributes.set(name.toLowerCase(), String(value)); }

  getAttribute(name) {
    const value = this.attributes.get(name.toLowerCase());
    return value === undefined ? null : value;
  }

  hasAttribute(name) { return this.attributes.has(name.toLowerCase()); }

  removeAttribute(name) { this.attributes.delete(name.toLowerCase()); }

  get id() { return this.getAttribute('id') || ''; }

  set id(v) { this.setAttribute('id', v); }

  get className() { return this.getAttribute('class') || ''; }

  set className(v) { this.setAttribute('class', v); }

  get tabIndex() { return Number(this.getAttribute('tabindex') || 0); }

  set tabIndex(v) { this.setAttribute('tabindex', v); }

  get hidden() { return this.hasAttribute('hidden'); }

  set hidden(v) {
    if (v) this.setAttribute('hidden', '');
    else this.removeAttribute('hidden');
  }

  get type() { return this.getAttribute('type') || ''; }

  set type(v) { this.setAttribute('type', v); }

  set spellcheck(v) { this.setAttribute('spellcheck', v ? 'true' : 'false'); }

  focus() { document.activeElement = this; }

  blur() {}

  closest() { return null; }

  querySelector() { return null; }

  querySelectorAll() { return []; }

  getBoundingClientRect() { return { left: 0, top: 0, width: 0, height: 0, right: 0, bottom: 0 }; }
}

class HTMLInputElement extends Element {
  constructor() {
    super('input');
    this.value = '';
  }

  setSelectionRange() {}

  select() {}
}

// A canvas keeps the pixels put on it; its text measuring answers from the
// faces' own figures.
class HTMLCanvasElement extends Element {
  constructor() {
    super('canvas');
    this.pixels = null;
  }

  set width(v) { this.setAttribute('width', v); }

  get width() { return Number(this.getAttribute('width')); }

  set height(v) { this.setAttribute('height', v); }

  get height() { return Number(this.getAttribute('height')); }

  getContext() {
    const canvas = this;
    return {
      font: '',
      measureText(text) {
        const size = parseFloat(/([\d.]+)px/.exec(this.font)[1]);
        const face = faces[/"Lab Serif"/.test(this.font) ? 'Lab Serif' : 'Lab Sans'];
        return { width: 0, fontBoundingBoxAscent: Math.round(face[0] * size),
          fontBoundingBoxDescent: Math.round(face[1] * size) };
      },
      putImageData(data) { canvas.pixels = data; },
    };
  }
}

class ImageData {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.data = new Uint8ClampedArray(width * height * 4);
  }
}

const faces = {};
for (const row of faceMetrics.split(';')) {
  const m = /^\s*(.*\S)\s+([\d.]+)\s+([\d.]+)\s*$/.exec(row);
  if (m) faces[m[1]] = [Number(m[2]), Number(m[3])];
}

const body = new Element('body');
const head = new Element('head');
const html = new Element('html');
html.appendChild(head);
html.appendChild(body);
Object.defineProperty(html, 'clientWidth', { value: 1600 });
Object.defineProperty(html, 'clientHeight', { value: 900 });

function all(node, out = []) {
  for (const c of node.childNodes) {
    if (c instanceof Element) {
      out.push(c);
      all(c, out);
    }
  }
  return out;
}

const document = {
  documentElement: html,
  head,
  body,
  title: '',
  activeElement: body,
  currentScript: { src: 'file:///parallel_lab.html' },
  fonts: { load: () => Promise.resolve([]), ready: Promise.resolve() },
  createElement(tag) {
    if (tag === 'input') return new HTMLInputElement();
    if (tag === 'canvas') return new HTMLCanvasElement();
    return new Element(tag);
  },
  createTextNode: (text) => new Text(text),
  getElementById: (id) => all(html).find((e) => e.id === id) || null,
  querySelector(selector) {
    if (selector === 'meta[name="lab-face-metrics"]') return { content: faceMetrics };
    return null;
  },
  querySelectorAll: () => [],
  addEventListener() {},
  removeEventListener() {},
};

// --- The page's globals, and the program run until its window is shown.

let shown = null;
const timers = [];
const page = {
  document,
  location: { href: 'file:///parallel_lab.html', protocol: 'file:', search: '', hash: '' },
  navigator: { userAgent: 'node', language: 'ru', maxTouchPoints: 0 },
  performance: { now: () => 0, mark() {}, measure() {} },
  console,
  WebAssembly,
  TextDecoder,
  TextEncoder,
  URL,
  HTMLElement: Element,
  HTMLInputElement,
  HTMLCanvasElement,
  HTMLButtonElement: Element,
  Element,
  Node,
  ImageData,
  CSS: { supports: (a, b) => `${a}:${b}` === 'overflow:clip' },
  devicePixelRatio: 1,
  innerWidth: 1600,
  innerHeight: 900,
  opener: null,
  matchMedia: () => ({ matches: false, addListener() {}, addEventListener() {} }),
  addEventListener() {},
  removeEventListener() {},
  setTimeout: (f) => { timers.push(f); return timers.length; },
  clearTimeout() {},
  requestAnimationFrame: (f) => { timers.push(f); return timers.length; },
  cancelAnimationFrame() {},
  LabStart: { fail: (kind, detail) => { throw new Error(`start failed: ${kind} ${detail || ''}`); },
    wasmFailed: (e) => { throw e; }, started() {} },
};
page.window = page;
page.self = page;
page.parent = page;
page.top = page;
page.labFaces = Promise.resolve();
page.labProgram = WebAssembly.compile(readFileSync(wasmPath));
createContext(page);
Object.defineProperty(page, 'labState', {
  get: () => (shown ? 'running' : 'starting'),
  set: (v) => {
    if (v === 'running' && !shown) shown = document.getElementById('lab-window');
  },
});
runInContext(readFileSync(scriptPath, 'utf8'), page, { filename: scriptPath });
for (let turns = 0; !shown; turns++) {
  if (turns > 1000) throw new Error('the program did not show its window');
  await new Promise((resolve) => setImmediate(resolve));
  if (!shown && timers.length) timers.shift()();
}

// --- The shown window, written out.

const kCrc = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c;
});

function crc32(bytes) {
  let c = -1;
  for (const b of bytes) c = kCrc[(c ^ b) & 0xFF] ^ (c >>> 8);
  return (c ^ -1) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// The pixels as a PNG, as small as plainly made: indexed where they have
// at most 256 colours (a GIF's always have), else RGB where all are
// opaque (a photograph), else RGBA; each row with the filter that leaves
// it smallest by the usual sum-of-magnitudes rule.
function png({ width, height, data }) {
  const words = new Uint32Array(data.buffer, data.byteOffset, width * height);
  const colours = new Map();
  let opaque = true;
  for (const w of words) {
    if (colours.size <= 256 && !colours.has(w)) colours.set(w, colours.size);
    if (w >>> 24 !== 0xFF) opaque = false;
  }
  let type;
  let bpp;
  let pixels;
  const extra = [];
  if (colours.size <= 256) {
    type = 3;
    bpp = 1;
    pixels = Uint8Array.from(words, (w) => colours.get(w));
    const palette = Buffer.alloc(colours.size * 3);
    const alpha = Buffer.alloc(colours.size);
    for (const [w, i] of colours) {
      palette.set([w & 0xFF, (w >>> 8) & 0xFF, (w >>> 16) & 0xFF], i * 3);
      alpha[i] = w >>> 24;
    }
    extra.push(chunk('PLTE', palette));
    if (!opaque) extra.push(chunk('tRNS', alpha));
  } else if (opaque) {
    type = 2;
    bpp = 3;
    pixels = Uint8Array.from({ length: width * height * 3 }, (_, i) => data[(i / 3 | 0) * 4 + i % 3]);
  } else {
    type = 6;
    bpp = 4;
    pixels = data;
  }
  const stride = width * bpp;
  const rows = Buffer.alloc((stride + 1) * height);
  const paeth = (a, b, c) => {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
  };
  const line = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const row = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y ? pixels.subarray((y - 1) * stride, y * stride) : new Uint8Array(stride);
    let best = null;
    let bestCost = Infinity;
    for (let f = 0; f < 5; f++) {
      let cost = 0;
      for (let i = 0; i < stride; i++) {
        const a = i >= bpp ? row[i - bpp] : 0;
        const b = up[i];
        const c = i >= bpp ? up[i - bpp] : 0;
        const predicted = [0, a, b, (a + b) >> 1, paeth(a, b, c)][f];
        line[i] = (row[i] - predicted) & 0xFF;
        cost += line[i] < 128 ? line[i] : 256 - line[i];
      }
      if (type === 3 && f === 0) cost = -1;  // indexed rows are best left unfiltered
      if (cost < bestCost) {
        bestCost = cost;
        best = [f, Uint8Array.from(line)];
      }
    }
    rows[y * (stride + 1)] = best[0];
    rows.set(best[1], y * (stride + 1) + 1);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, type, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    ...extra, chunk('IDAT', deflateSync(rows, { level: 9, memLevel: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const escapeText = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttr = (t) => escapeText(t).replace(/"/g, '&quot;');
const kVoid = new Set(['input', 'img', 'br']);
const rules = [];

function write(node) {
  if (node instanceof Text) return escapeText(node.text);
  let tag = node.tagName.toLowerCase();
  const attrs = new Map(node.attributes);
  if (node === shown) {
    attrs.set('id', 'lab-first');
    attrs.delete('tabindex');
    attrs.delete('role');
    attrs.delete('aria-label');
    attrs.set('data-width', node.style.width.replace('px', ''));
    attrs.set('data-height', node.style.height.replace('px', ''));
    // Where the page puts it (start.js); until then at the corner, so that
    // it makes the page no larger than the window.
    node.style.left = '0px';
    node.style.top = '0px';
  }
  // Its buttons take no focus: the program's own take it once shown.
  if (tag === 'button') attrs.set('tabindex', '-1');
  if (tag === 'canvas') {
    tag = 'img';
    attrs.set('alt', '');
    // Drawn in the frame that shows the window, never after it.
    attrs.set('decoding', 'sync');
    if (node.pixels) attrs.set('src', 'data:image/png;base64,' + png(node.pixels).toString('base64'));
  }
  const style = node.style.cssText;
  if (style) {
    attrs.set('data-first', String(rules.length));
    rules.push(`#lab-first [data-first="${rules.length}"], #lab-first[data-first="${rules.length}"]`
      + ` { ${style} }`);
  }
  const open = `<${tag}${[...attrs].map(([k, v]) => (v === '' ? ` ${k}` : ` ${k}="${escapeAttr(v)}"`)).join('')}>`;
  if (kVoid.has(tag)) return open;
  return open + node.childNodes.map(write).join('') + `</${tag}>`;
}

const markup = write(shown);
writeFileSync(outPath, `<style>\n${rules.join('\n')}\n</style>\n${markup}\n`);
process.exit(0);
