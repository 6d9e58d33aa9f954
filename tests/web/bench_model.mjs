// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests know of the lab, beside the page: the bar buttons and the
// frames they show, the nine entry fields with the answers the program
// takes as right, the colours a judged field turns, each field's typing
// limit, the needles' places at rest and the hidden picture store (from
// window_layout.txt), the needles' places with the circuit closed (from the
// meters as a Linux build writes them, readings.mjs), the meters' words for a screen reader with the
// circuit open and closed (from accessible_tree.txt), and the state a page
// shows now (read from the DOM alone).
import { expectedTreeSections } from './accessible_tree.mjs';
import { expectedRow, fields, readExpectedLayout } from './layout.mjs';
import { closedNeedles, meterTable } from './readings.mjs';

export const kPageWidth = 1568;
export const kPages = { Btn_tit: 'GB0', Btn_teor: 'GB1', Btn_exp1: 'GB2', Btn_vopr: 'GB3' };
export const kFrames = ['GB0', 'GB1', 'GB2', 'GB3'];

// The table in column order I1, I2, I, U, R1, R2, R, then the division
// values; written as the pupil must type them.
export const kAnswers = {
  Edit1: '1,6', Edit2: '0,4', Edit3: '2', Edit4: '5', Edit5: '3,125', Edit6: '12,5', Edit7: '2,5',
  Edit_ca: '0,1', Edit_cv: '0,5',
};
export const kTable = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7'];
export const kDivisions = ['Edit_ca', 'Edit_cv'];
export const kFields = [...kTable, ...kDivisions];
export const kWrongMark = 'ошибка';
export const kRightVerdict = 'верно';

// The colours of the layout file's names as CSS computes them.
export const kColor = { clBlack: 'rgb(0, 0, 0)', clGreen: 'rgb(0, 128, 0)', clRed: 'rgb(255, 0, 0)' };

// Field name -> its typing limit (max=N in the look column), for the
// fields that have one.
export function typingLimits(expected = readExpectedLayout()) {
  const limits = {};
  for (const f of expected.map(fields)) {
    const m = /(?:^| )max=(\d+)/.exec(f[6]);
    if (m && f[1] === 'TEdit') limits[f[0].split('.').pop()] = Number(m[1]);
  }
  return limits;
}

// Needle -> {left, top, width, height} with the circuit open (the layout
// file) and closed (the program's meters, readings.mjs).
export function needlePlaces(expected = readExpectedLayout()) {
  const places = { open: {}, closed: {} };
  for (const c of closedNeedles()) {
    const row = expectedRow(`GB2.${c.needle}`, expected);
    if (!row) throw new Error(`window_layout.txt has no row for GB2.${c.needle}`);
    const [left, top] = row[2].split(',').map(Number);
    const [width, height] = row[3].split('x').map(Number);
    places.open[c.needle] = { left, top, width, height };
    places.closed[c.needle] = { left: c.left, top: c.top, width: c.width, height: c.height };
  }
  return places;
}

// The images never shown: the picture store the switch copies from.
export function pictureStore(expected = readExpectedLayout()) {
  return expected.map(fields).filter((f) => f[1] === 'TImage' && f[4] === 'hidden')
    .map((f) => f[0].split('.').pop());
}

// Meter name -> its description, with the circuit open and closed.
export function meterWords() {
  const parts = expectedTreeSections();
  const closed = parts[parts.length - 1];
  const shown = parts.find((p) => p[0] === closed[0]);  // the task page as first shown
  const words = (lines) => Object.fromEntries(lines.map((l) => l.trim().split(' | '))
    .filter(([role, , description]) => role === 'image' && description && description.startsWith('шкала'))
    .map(([, name, description]) => [name, description]));
  return { open: words(shown), closed: words(closed) };
}

// What the page shows of the program's state now.
export async function benchState(page) {
  return page.evaluate((names) => {
    const get = (n) => document.querySelector(`[data-name="${n}"]`);
    const visible = (n) => { const e = get(n); return !!e && getComputedStyle(e).visibility !== 'hidden'; };
    const box = (n) => { const e = get(n); return { left: e.offsetLeft, top: e.offsetTop, width: e.offsetWidth, height: e.offsetHeight }; };
    if (window.labState !== 'running' || !document.getElementById('lab-window'))
      return { running: false, labState: window.labState };
    const active = document.activeElement;
    const focus = !active || active === document.body ? 'body'
      : active.id === 'lab-window' ? 'window' : active.dataset && active.dataset.name ? active.dataset.name : active.tagName;
    return {
      running: true,
      focus,
      frames: Object.fromEntries(names.frames.map((n) => [n, get(n).offsetWidth])),
      switchChecked: get('Img_klch').getAttribute('aria-checked'),
      needles: Object.fromEntries(names.needles.map((n) => [n, box(n)])),
      storeShown: names.store.filter(visible),
      // Each meter's words for a screen reader, by its picture's name.
      meters: Object.fromEntries(names.dials.map((n) => {
        const e = get(n);
        return [n, e ? e.getAttribute('aria-description') || '' : null];
      })),
      prompt: visible('Lbl_rez'),
      ready: visible('Lbl_gotov'),
      fields: Object.fromEntries(names.fields.map((n) => {
        const e = get(n);
        return [n, { value: e.value, color: getComputedStyle(e).color,
          description: e.getAttribute('aria-description') || '' }];
      })),
    };
  }, { frames: kFrames, needles: Object.keys(needlePlaces().open), fields: kFields,
    store: pictureStore(), dials: meterTable().meters.map((m) => m.dial) });
}
