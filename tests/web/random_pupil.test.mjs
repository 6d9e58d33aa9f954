// SPDX-License-Identifier: GPL-3.0-or-later
// A random pupil in the browser: seeded random real input on the page —
// clicks and double clicks on the controls and anywhere in the window,
// keys from a table (digits, comma, full stop, letters, Backspace, Delete,
// Home, End, Shift+Home, Tab, Shift+Tab, Enter, Space, Esc, Ctrl+V,
// Shift+Insert), now and then a field's answer typed whole or the whole
// table typed right and checked — with the rules every backend shares
// judged after every event (pupil_rules.mjs) and no console error allowed. When a way out ends the program,
// the page is loaded again and the walk goes on.
// LAB_PUPIL_SEED sets the seed (default below) and LAB_PUPIL_EVENTS the
// number of events (default 1000). A failure prints the seed and the last
// events; LAB_PUPIL_TRACE=1 prints every event.
import { benchState, kAnswers, kFields, kTable } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { browserName, openLab } from './harness.mjs';
import { PupilRules } from './pupil_rules.mjs';

const seed = Number(process.env.LAB_PUPIL_SEED || 20240917) >>> 0;
const events = Number(process.env.LAB_PUPIL_EVENTS || 1000);
const tracing = !!process.env.LAB_PUPIL_TRACE;
const kClipboard = '1,6';

// mulberry32: small, seeded, the same sequence on every machine.
function prng(s) {
  let a = s;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Keys with their weights; a chord is pressed, a character typed.
const kKeys = [
  ...'0123456789'.split('').map((c) => [c, 3]),
  [',', 4], ['.', 4], ['a', 1], ['z', 1], ['ж', 1], ['e', 1], [' ', 1],
  ['Backspace', 4], ['Delete', 2], ['Home', 1], ['End', 1], ['Shift+Home', 1],
  ['Tab', 3], ['Shift+Tab', 1], ['Enter', 2], ['Escape', 1],
  ['Control+KeyV', 2], ['Shift+Insert', 2],
];
// Controls a click aims at more often than anywhere else.
const kTargets = ['Btn_tit', 'Btn_teor', 'Btn_exp1', 'Btn_vopr', 'Btn_close', 'Img_klch',
  'Btn_pr', 'Btn_prov', 'Btn_povt', ...kFields];

function pick(random, weighted) {
  const total = weighted.reduce((s, [, w]) => s + w, 0);
  let r = random() * total;
  for (const [v, w] of weighted) if ((r -= w) < 0) return v;
  return weighted[weighted.length - 1][0];
}

await runTest('random_pupil', async (checks, toClose) => {
  const random = prng(seed);
  const lab = await openLab();
  toClose.push(lab);
  const page = lab.page;
  const rules = new PupilRules();
  toClose.push(rules);
  if (browserName() === 'chromium') await lab.setClipboard(kClipboard);
  const state = async () => {
    const s = await benchState(page);
    if (!s.running)
      s.endedShown = await page.evaluate(() => {
        const p = document.getElementById('lab-ended');
        return !!p && p.getClientRects().length > 0;
      });
    return s;
  };

  // The next event's plan: one event, or a few in a row.
  const plan = [];
  const clickOn = (name, count = 1) => ({ kind: 'click', name, count });
  const key = (chord) => ({ kind: 'key', chord });
  const answer = (field, text) => [clickOn(field), key('End'),
    ...Array.from({ length: 6 }, () => key('Backspace')), ...[...text].map(key)];
  let reachable = [];
  const draw = async () => {
    reachable = await page.evaluate((names) => names.filter((n) => {
      const el = document.querySelector(`[data-name="${n}"]`);
      if (!el) return false;
      const r = el.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return !!hit && hit.closest('[data-name]') === el;
    }), kTargets);
    const r = random();
    if (r < 0.02) {
      plan.push(clickOn('Btn_exp1'));
      for (const f of kTable) plan.push(...answer(f, kAnswers[f]));
      plan.push(clickOn('Btn_prov'));
    } else if (r < 0.06) {
      const f = kFields[Math.floor(random() * kFields.length)];
      const text = random() < 0.7 ? kAnswers[f] : `${kAnswers[f]}0`;
      plan.push(...answer(f, text));
    } else if (r < 0.45) {
      // Mostly a control the screen shows; now and then one of another page.
      const list = random() < 0.85 && reachable.length ? reachable : kTargets;
      plan.push(clickOn(list[Math.floor(random() * list.length)], random() < 0.15 ? 2 : 1));
    } else if (r < 0.55) {
      plan.push({ kind: 'click', at: { x: random() * 1590, y: random() * 790 }, count: random() < 0.08 ? 2 : 1 });
    } else {
      plan.push(key(pick(random, kKeys)));
    }
  };

  // Does the event with the real mouse or keyboard; fills in its target
  // and label.
  const perform = async (e) => {
    if (e.kind === 'click') {
      const w = await lab.windowBox();
      let x;
      let y;
      if (e.name) {
        const b = await lab.box(e.name);
        x = b.x + (0.1 + 0.8 * random()) * b.width;
        y = b.y + (0.1 + 0.8 * random()) * b.height;
      } else {
        x = w.x + e.at.x * w.scale;
        y = w.y + e.at.y * w.scale;
      }
      e.target = await lab.controlAt(x, y);
      e.label = `${e.count === 2 ? 'double click' : 'click'} at ${Math.round(x)},${Math.round(y)} on ${e.target || '(window)'}${e.name && e.name !== e.target ? ` (aimed at ${e.name})` : ''}`;
      await page.mouse.click(x, y, { count: e.count });
    } else {
      e.label = `key ${JSON.stringify(e.chord)}`;
      if (e.chord.length === 1) await lab.type(e.chord);
      else await lab.press(e.chord);
    }
  };

  const recent = [];
  const tally = { loads: 1, pageChanges: 0, switchMoves: 0, ready: 0, wrongMarks: 0, pastes: 0 };
  let before = await state();
  for (let i = 0; i < events; ++i) {
    if (plan.length === 0) await draw();
    const e = plan.shift();
    await perform(e);
    await lab.settle();
    // The program ends in a task of its own after a way out.
    const way = await rules.wayOut(before, e);
    if (way !== false) await lab.waitForState('ended', way ? 5000 : 1000).catch(() => {});
    const after = await state();
    recent.push(`${i}: ${e.label}`);
    if (recent.length > 12) recent.shift();
    if (tracing) console.log(`${i}: ${e.label} (focus ${before.focus} -> ${after.focus})`);
    const broken = await rules.judge(before, e, after);
    const problems = lab.problems();
    if (broken.length || problems.length) {
      checks.expect(false, `seed ${seed}, event ${i} (${e.label})`,
        [...broken, ...problems, 'last events:', ...recent, `repeat with LAB_PUPIL_SEED=${seed}`]);
      return;
    }
    if (after.running && before.running) {
      tally.pageChanges += JSON.stringify(before.frames) !== JSON.stringify(after.frames);
      tally.switchMoves += before.switchChecked !== after.switchChecked;
      tally.ready += !before.ready && after.ready;
      for (const f of kFields) {
        const changed = before.fields[f].value !== after.fields[f].value;
        tally.wrongMarks += changed && after.fields[f].value === 'ошибка';
        tally.pastes += changed && e.chord === 'Shift+Insert';
      }
    }
    if (!after.running) {
      await lab.reload();
      await rules.restart();
      plan.length = 0;
      ++tally.loads;
      before = await state();
    } else {
      before = after;
    }
  }
  console.log(`random pupil: seed ${seed}, ${events} events, ${tally.loads} loads; ${tally.pageChanges} page changes, `
    + `${tally.switchMoves} switch moves, "Готово" ${tally.ready} times, ${tally.wrongMarks} "ошибка", ${tally.pastes} pastes`);
  for (const line of await rules.summary()) console.log(`random pupil: ${line}`);
  checks.expect(true, `seed ${seed}: every rule held through ${events} events`);
});
