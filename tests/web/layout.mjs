// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window as the layout text of tests/data/window_layout.txt,
// read from the DOM (one line per data-name element, depth first in
// document order, the path from the nesting of data-name elements), and its
// comparison with the expected rows by the rules of
// tests/support/layout_dump.cpp: every field equal, except that a label's
// size may be a few pixels off its table size.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const kSourceDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const kExpectedLayout = join(kSourceDir, 'tests', 'data', 'window_layout.txt');

// As tests/support/layout_dump.h's kLabelSlack.
const kLabelSlack = 3;

// path | kind | left,top | width x height | shown/hidden | font | look | text
export async function dumpLayout(page) {
  return page.evaluate(() => {
    const quoted = (t) => `"${t.replace(/\r/g, '\\r').replace(/\n/g, '\\n')}"`;
    const root = document.getElementById('lab-window');
    const rows = [];
    for (const el of root.querySelectorAll('[data-name]')) {
      const path = [];
      for (let a = el; a && a !== root; a = a.parentElement)
        if (a.dataset && a.dataset.name !== undefined) path.unshift(a.dataset.name);
      const shown = getComputedStyle(el).visibility === 'hidden' ? 'hidden' : 'shown';
      const text = el.hasAttribute('data-text') ? quoted(el.getAttribute('data-text')) : '-';
      rows.push([path.join('.'), el.dataset.kind, `${el.offsetLeft},${el.offsetTop}`,
        `${el.offsetWidth}x${el.offsetHeight}`, shown, el.dataset.font || '-',
        el.dataset.look || '-', text].join(' | '));
    }
    return rows;
  });
}

export function readExpectedLayout(file = kExpectedLayout) {
  return readFileSync(file, 'utf8').split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'));
}

// The first seven fields; the text, last, may hold the separator.
export function fields(line) {
  const out = [];
  let pos = 0;
  for (let i = 0; i < 7; ++i) {
    const bar = line.indexOf(' | ', pos);
    if (bar < 0) break;
    out.push(line.slice(pos, bar));
    pos = bar + 3;
  }
  out.push(line.slice(pos));
  return out;
}

function nearSize(measured, table) {
  const [mw, mh] = measured.split('x').map(Number);
  const [tw, th] = table.split('x').map(Number);
  return Math.abs(mw - tw) <= kLabelSlack && Math.abs(mh - th) <= kLabelSlack;
}

// One entry per differing row ("row N", expected, actual) and one for a
// difference in the number of rows; empty when they match.
export function layoutDifferences(actual, expected) {
  const out = [];
  const n = Math.min(actual.length, expected.length);
  for (let i = 0; i < n; ++i) {
    const a = fields(actual[i]);
    const e = fields(expected[i]);
    let same = a.length === e.length;
    for (let k = 0; same && k < a.length; ++k)
      same = k === 3 && a[1] === 'TLabel' ? nearSize(a[k], e[k]) : a[k] === e[k];
    if (!same) out.push(`row ${i + 1}\n  expected: ${expected[i]}\n    actual: ${actual[i]}`);
  }
  if (actual.length !== expected.length)
    out.push(`rows: ${actual.length} dumped, ${expected.length} expected; first unmatched: ${
      actual.length > n ? actual[n] : expected[n]}`);
  return out;
}

// The expected row of one control, by its path.
export function expectedRow(path, expected = readExpectedLayout()) {
  return expected.map(fields).find((f) => f[0] === path);
}
