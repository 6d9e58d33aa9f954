// SPDX-License-Identifier: GPL-3.0-or-later
// A field reached by Tab or Shift+Tab has its whole text selected, so what
// the pupil types replaces it: "ошибка" as the check wrote it, and an
// answer typed before. A click into a field places the caret and selects
// nothing. Real keys and clicks.
import { kAnswers } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { openLab } from './harness.mjs';

await runTest('tab_select', async (checks, toClose) => {
  const lab = await openLab();
  toClose.push(lab);
  await lab.click('Btn_exp1');
  await lab.enter('Edit3', '7');
  await lab.click('Btn_prov');  // Edit3 (I) now says "ошибка"
  await lab.settle();
  checks.equal(await lab.value('Edit3'), 'ошибка', 'the check wrote "ошибка" into I');

  const selection = () => lab.page.evaluate(() => {
    const el = document.activeElement;
    return { field: el.dataset.name, start: el.selectionStart, end: el.selectionEnd, length: el.value.length };
  });
  // From the field before or after, to Edit3, then the right answer typed.
  const cases = [
    { when: 'Tab onto "ошибка"', from: 'Edit2', key: 'Tab', typed: kAnswers.Edit3 },
    { when: 'Shift+Tab onto an answer', from: 'Edit4', key: 'Shift+Tab', typed: '3' },
    { when: 'Tab onto an answer', from: 'Edit2', key: 'Tab', typed: kAnswers.Edit3 },
  ];
  for (const c of cases) {
    await lab.click(c.from);
    await lab.press(c.key);
    const s = await selection();
    checks.equal(s, { field: 'Edit3', start: 0, end: s.length, length: s.length },
      `${c.when}: the whole text selected`);
    await lab.type(c.typed);
    checks.equal(await lab.value('Edit3'), c.typed, `${c.when}: what is typed replaces it`);
  }

  await lab.click('Edit3');
  const s = await selection();
  checks.expect(s.field === 'Edit3' && s.start === s.end, 'a click places the caret, selecting nothing',
    JSON.stringify(s));
  checks.clean(lab, 'Tab into fields');
});
