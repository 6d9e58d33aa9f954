// SPDX-License-Identifier: GPL-3.0-or-later
// The switch as a screen reader meets it: a check box that can take the
// focus (readers' check-box navigation looks among those) but that the
// Tab walk never reaches; once a reader has put the focus on it, Space and
// Enter toggle it, as does the reader's own click (a click event with no
// mouse behind it), each change said in the live region. No other picture
// looks clickable: none has a click listener of its own (Chromium's
// DevTools protocol lists them) or the hand cursor.
import { meterWords } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { browserName, openLab } from './harness.mjs';

const kPrompt = 'Результаты измерений и вычислений занесите в таблицу';
const kMeters = ['вольтметр', 'амперметр А', 'амперметр А1', 'амперметр А2'];
const words = meterWords();
const message = (closed) => [closed ? `ключ включён. ${kPrompt}` : 'ключ выключен',
  ...kMeters.map((m) => `${m}: ${words[closed ? 'closed' : 'open'][m]}`)].join('. ');

await runTest('switch', async (checks, toClose) => {
  const lab = await openLab();
  toClose.push(lab);
  await lab.click('Btn_exp1');
  await lab.settle();

  const walked = [];
  for (let i = 0; i < 24; ++i) {
    await lab.press('Tab');
    walked.push(await lab.page.evaluate(() => document.activeElement.dataset.name || document.activeElement.id));
  }
  checks.expect(!walked.includes('Img_klch'), 'the Tab walk never reaches the switch', walked.join(' '));

  const state = () => lab.page.evaluate(() => {
    const el = document.querySelector('[data-name="Img_klch"]');
    const region = document.getElementById('lab-said');
    return { checked: el.getAttribute('aria-checked'), focused: document.activeElement === el,
      said: region.textContent };
  });
  await lab.page.evaluate(() => document.querySelector('[data-name="Img_klch"]').focus());
  const ways = [
    ['Space', () => lab.press(' '), true],
    ['Enter', () => lab.press('Enter'), false],
    ['the reader\'s click', () => lab.page.evaluate(() => document.querySelector('[data-name="Img_klch"]').click()), true],
  ];
  for (const [how, act, closed] of ways) {
    await act();
    await lab.settle();
    checks.equal(await state(), { checked: String(closed), focused: true, said: message(closed) },
      `${how} on the focused switch: ${closed ? 'closed' : 'open'}, said, the focus kept`);
  }

  const pointers = await lab.page.evaluate(() => [...document.querySelectorAll('#lab-window .lab-image')]
    .filter((el) => getComputedStyle(el).cursor === 'pointer').map((el) => el.dataset.name));
  checks.equal(pointers, ['Img_klch'], 'only the switch has the hand cursor');
  if (browserName() === 'chromium') {
    const cdp = await lab.cdp();
    await cdp.send('Accessibility.enable');
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const box = nodes.find((n) => !n.ignored && n.role && n.role.value === 'checkbox');
    const focusable = box && (box.properties || []).find((p) => p.name === 'focusable');
    checks.equal([box && box.name.value, focusable ? focusable.value.value : false], ['ключ', true],
      'Chromium: the switch is a focusable check box');
    const { result } = await cdp.send('Runtime.evaluate',
      { expression: '[...document.querySelectorAll("#lab-window .lab-image")]' });
    const { result: items } = await cdp.send('Runtime.getProperties', { objectId: result.objectId, ownProperties: true });
    const listening = [];
    for (const item of items.filter((p) => /^\d+$/.test(p.name))) {
      const { listeners } = await cdp.send('DOMDebugger.getEventListeners', { objectId: item.value.objectId });
      if (listeners.some((l) => /click|mouse|pointer/.test(l.type))) listening.push(item.value.description);
    }
    checks.equal(listening, [], 'Chromium: no picture has a click listener of its own');
  }
  checks.clean(lab, 'the switch');
});
