// SPDX-License-Identifier: GPL-3.0-or-later
// The whole lab in the browser, done with the real mouse and keyboard:
// every page by its bar button; on the task page the switch closes the
// circuit and the needles move to their readings; the division values
// typed and checked; the seven results typed with one wrong, checked (red,
// "ошибка", no "Готово"), corrected and checked again ("Готово");
// "повторить" brings back the bench at rest; "выход" twice ends the
// program. Then, on fresh loads, Esc: it ends the program when the window
// has the focus and not when a field has it; and the browser's storage
// is left empty. Screenshots of each step go
// to the output folder. Runs in Chromium or, with LAB_BROWSER=firefox, in
// Firefox.
import { join } from 'node:path';

import { benchState, kAnswers, kColor, kDivisions, kFields, kFrames, kPageWidth, kPages,
  kRightVerdict, kTable, kWrongMark, needlePlaces } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { openLab, outputDir } from './harness.mjs';
import { dumpLayout, expectedRow } from './layout.mjs';

const shots = outputDir('end_to_end');
const places = needlePlaces();
// The switch and every needle, open and closed, in window coordinates
// (page coordinates moved by the task page frame's place).
const [frameLeft, frameTop] = expectedRow('GB2')[2].split(',').map(Number);
const [switchLeft, switchTop] = expectedRow('GB2.Img_klch')[2].split(',').map(Number);
const [switchWidth, switchHeight] = expectedRow('GB2.Img_klch')[3].split('x').map(Number);
const apparatus = [{ left: switchLeft, top: switchTop, width: switchWidth, height: switchHeight },
  ...Object.values(places.open), ...Object.values(places.closed)]
  .map((r) => ({ x: frameLeft + r.left, y: frameTop + r.top, width: r.width, height: r.height }));

async function apparatusPictures(lab) {
  const pictures = [];
  for (const region of apparatus) pictures.push(await lab.screenshot(undefined, region));
  return pictures;
}

function expectPage(checks, state, frame, when) {
  const widths = Object.fromEntries(kFrames.map((f) => [f, f === frame ? kPageWidth : 0]));
  checks.equal(state.frames, widths, `${when}: only ${frame} is shown`);
}

// One check for a set of fields; a failure names each field that differs.
function expectFields(checks, state, expected, when) {
  const wrongFields = Object.entries(expected)
    .filter(([name, want]) => JSON.stringify(state.fields[name]) !== JSON.stringify(want))
    .map(([name, want]) => `${name}: expected ${JSON.stringify(want)}, got ${JSON.stringify(state.fields[name])}`);
  checks.expect(wrongFields.length === 0, `${when}: ${Object.keys(expected).join(' ')}`, wrongFields);
}

// The regions of `a` that are (or are not) the same pictures as in `b`.
function regions(a, b, same) {
  return apparatus.filter((r, i) => a[i].equals(b[i]) === same)
    .map((r) => `region ${r.x},${r.y} ${r.width}x${r.height} ${same ? 'unchanged' : 'changed'}`);
}

const atRest = { value: '', color: kColor.clBlack, description: '' };
const right = (name) => ({ value: kAnswers[name], color: kColor.clGreen, description: kRightVerdict });
const wrong = { value: kWrongMark, color: kColor.clRed, description: kWrongMark };

await runTest('end_to_end', async (checks, toClose) => {
  const lab = await openLab();
  toClose.push(lab);
  const state = () => benchState(lab.page);
  checks.equal((await state()).focus, 'window', 'the window holds the focus at the start');
  await lab.screenshot(join(shots, 'title.png'));

  // Every page by its bar button, the title page last.
  const pictures = new Map();
  for (const [button, frame] of [...Object.entries(kPages).slice(1), ['Btn_tit', 'GB0']]) {
    await lab.click(button);
    await lab.settle();
    expectPage(checks, await state(), frame, button);
    const picture = await lab.screenshot(join(shots, `page_${frame}.png`));
    checks.expect(![...pictures.values()].some((p) => p.equals(picture)),
      `${button}: the window shows a page of its own`);
    pictures.set(frame, picture);
  }

  await lab.click('Btn_exp1');
  await lab.settle();
  const restLayout = await dumpLayout(lab.page);
  const restPictures = await apparatusPictures(lab);
  let s = await state();
  checks.equal(s.needles, places.open, 'bench at rest: the needles at zero');
  checks.equal([s.switchChecked, s.prompt, s.ready], ['false', false, false],
    'bench at rest: switch open, no prompt, no "Готово"');
  expectFields(checks, s, Object.fromEntries(kFields.map((f) => [f, atRest])), 'bench at rest');
  await lab.screenshot(join(shots, 'bench_open.png'));

  await lab.click('Img_klch');
  await lab.settle();
  s = await state();
  checks.equal(s.needles, places.closed, 'switch closed: every needle on its reading');
  checks.equal([s.switchChecked, s.prompt], ['true', true], 'switch closed: checked, prompt shown');
  const closedPictures = await apparatusPictures(lab);
  checks.expect(regions(closedPictures, restPictures, true).length === 0,
    'switch closed: the switch and every needle region look different',
    regions(closedPictures, restPictures, true));
  await lab.screenshot(join(shots, 'bench_closed.png'));

  await lab.enter('Edit_ca', '0,1');
  await lab.enter('Edit_cv', '0,5');
  await lab.click('Btn_pr');
  await lab.settle();
  expectFields(checks, await state(), Object.fromEntries(kDivisions.map((f) => [f, right(f)])),
    'division values checked');

  const typed = { ...kAnswers, Edit7: '2,4' };
  for (const name of kTable) await lab.enter(name, typed[name]);
  s = await state();
  expectFields(checks, s, Object.fromEntries(kTable.map((f) => [f, { value: typed[f], color: kColor.clBlack, description: '' }])),
    'table typed');
  await lab.click('Btn_prov');
  await lab.settle();
  s = await state();
  expectFields(checks, s, { ...Object.fromEntries(kTable.slice(0, 6).map((f) => [f, right(f)])), Edit7: wrong },
    'table checked with R wrong');
  checks.equal(s.ready, false, 'table checked with R wrong: no "Готово"');
  await lab.screenshot(join(shots, 'table_one_wrong.png'));

  await lab.clearField('Edit7');
  checks.equal(await lab.value('Edit7'), '', '"ошибка" deleted with Backspace');
  await lab.type(kAnswers.Edit7);
  await lab.click('Btn_prov');
  await lab.settle();
  s = await state();
  expectFields(checks, s, Object.fromEntries(kTable.map((f) => [f, right(f)])), 'table corrected');
  checks.equal(s.ready, true, 'table corrected: "Готово" shown');
  expectFields(checks, s, Object.fromEntries(kDivisions.map((f) => [f, right(f)])),
    'table corrected: the division values keep their verdicts');
  await lab.screenshot(join(shots, 'table_right.png'));

  await lab.click('Btn_povt');
  await lab.settle();
  s = await state();
  checks.equal(s.needles, places.open, '"повторить": the needles at zero');
  checks.equal([s.switchChecked, s.prompt, s.ready], ['false', false, false],
    '"повторить": switch open, no prompt, no "Готово"');
  expectFields(checks, s, Object.fromEntries(kFields.map((f) => [f, atRest])), '"повторить"');
  checks.equal(await dumpLayout(lab.page), restLayout, '"повторить": the layout is the bench at rest\'s');
  const againPictures = await apparatusPictures(lab);
  checks.expect(regions(againPictures, restPictures, false).length === 0,
    '"повторить": the switch and needle regions look as at rest',
    regions(againPictures, restPictures, false));
  await lab.screenshot(join(shots, 'bench_repeated.png'));

  await lab.click('Btn_close');
  await lab.settle();
  expectPage(checks, await state(), 'GB0', '"выход" on the task page');
  checks.equal(await lab.state(), 'running', '"выход" on the task page: still running');
  await lab.click('Btn_close');
  await lab.waitForState('ended').catch(() => {});
  const ended = await lab.page.evaluate(() => {
    const p = document.getElementById('lab-ended');
    return { state: window.labState, window: !!document.getElementById('lab-window'),
      shown: !!p && p.getClientRects().length > 0 && getComputedStyle(p).visibility !== 'hidden',
      text: p ? p.textContent : '' };
  });
  checks.expect(ended.state === 'ended' && !ended.window && ended.shown && ended.text.trim() !== '',
    '"выход" on the title page: ended, the window gone, #lab-ended shown', JSON.stringify(ended));
  checks.clean(lab, 'the whole lab');

  // Esc: the window holds the focus at the start; a field's focus keeps
  // the program running.
  const escapes = [
    { when: 'Esc with the window focused', before: async () => {}, ends: true },
    { when: 'Esc in Edit1', before: async () => { await lab.click('Btn_exp1'); await lab.click('Edit1'); }, ends: false },
  ];
  for (const e of escapes) {
    await lab.reload();
    await e.before();
    await lab.press('Escape');
    if (e.ends) await lab.waitForState('ended', 5000).catch(() => {});
    else await lab.settle();
    checks.equal(await lab.state(), e.ends ? 'ended' : 'running', e.when);
  }
  checks.clean(lab, 'Esc');

  // The program keeps nothing: after a whole lab and its ends, the page's
  // storage of every kind is empty.
  const kept = await lab.page.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    cookie: document.cookie,
    databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
    caches: typeof caches === 'undefined' ? 0 : (await caches.keys()).length,
  }));
  checks.equal(kept, { local: 0, session: 0, cookie: '', databases: 0, caches: 0 },
    'nothing is left in the browser\'s storage');
});
