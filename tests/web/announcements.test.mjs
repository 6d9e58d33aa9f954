// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says by itself to a screen reader: the lab done with the
// real mouse and keyboard, and after each step the messages put into the
// page's live region, which must be exactly the one message the Linux and
// Windows runs hear for it (the page's caption, the switch with the prompt
// and the meters, every judged field's verdict, "Готово"), a repeated
// check said again, and the end line said last. The region must be a
// polite status outside the window, hidden from sight, and (in Chromium,
// through its accessibility protocol) a live region to the browser.
import { kAnswers, kTable, meterWords } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { browserName, openLab } from './harness.mjs';

const kPrompt = 'Результаты измерений и вычислений занесите в таблицу';
const kEndLine = 'Работа окончена. Чтобы начать её снова, обновите страницу.';
const closed = meterWords().closed;
const kMeters = ['вольтметр', 'амперметр А', 'амперметр А1', 'амперметр А2'];
const table = (wrong) => ['I1', 'I2', 'I', 'U', 'R1', 'R2', 'R']
  .map((n) => `${n}: ${n === wrong ? 'ошибка' : 'верно'}`).join(', ');

// Every message the region is given from now on, in order.
async function listen(page) {
  await page.evaluate(() => {
    window.labSaid = [];
    new MutationObserver((records) => {
      for (const r of records)
        for (const n of r.addedNodes) window.labSaid.push(n.textContent);
    }).observe(document.getElementById('lab-said'), { childList: true });
  });
}

async function said(lab) {
  await lab.settle();
  return lab.page.evaluate(() => window.labSaid.splice(0));
}

await runTest('announcements', async (checks, toClose) => {
  const lab = await openLab();
  toClose.push(lab);
  const region = await lab.page.evaluate(() => {
    const r = document.getElementById('lab-said');
    if (!r) return null;
    const box = r.getBoundingClientRect();
    return { role: r.getAttribute('role'), live: r.getAttribute('aria-live'),
      inWindow: !!r.closest('#lab-window'), height: box.height, text: r.textContent };
  });
  checks.equal(region, { role: 'status', live: 'polite', inWindow: false, height: 0, text: '' },
    'a polite status region outside the window, empty and taking no room');
  await listen(lab.page);

  const steps = [
    ['"задание"', () => lab.click('Btn_exp1'), 'Изучение параллельного соединения проводников'],
    ['the switch closed', () => lab.click('Img_klch'),
      [`ключ включён. ${kPrompt}`, ...kMeters.map((m) => `${m}: ${closed[m]}`)].join('. ')],
    ['typing', async () => {
      await lab.enter('Edit_ca', kAnswers.Edit_ca);
      await lab.enter('Edit_cv', kAnswers.Edit_cv);
      for (const f of kTable) await lab.enter(f, f === 'Edit3' ? '2,0' : kAnswers[f]);
    }, null],
    ['the division values checked', () => lab.click('Btn_pr'),
      'Цена деления амперметра: верно, вольтметра: верно'],
    ['the table checked, I wrong', () => lab.click('Btn_prov'), table('I')],
    ['the same check again', () => lab.click('Btn_prov'), table('I')],
    ['the table corrected', async () => {
      await lab.clearField('Edit3');
      await lab.type(kAnswers.Edit3);
      await lab.click('Btn_prov');
    }, `${table(null)}. Готово`],
    ['"выход" on the task page', () => lab.click('Btn_close'), 'Лабораторная работа'],
  ];
  for (const [when, act, message] of steps) {
    await act();
    checks.equal(await said(lab), message === null ? [] : [message], `${when}: what is said`);
  }

  if (browserName() === 'chromium') {
    const cdp = await lab.cdp();
    await cdp.send('Accessibility.enable');
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const status = nodes.find((n) => !n.ignored && n.role && n.role.value === 'status');
    const live = status && (status.properties || []).find((p) => p.name === 'live');
    checks.equal([!!status, live ? live.value.value : null], [true, 'polite'],
      'Chromium: the region is a polite live status');
  }

  await lab.click('Btn_close');
  await lab.waitForState('ended').catch(() => {});
  checks.equal(await said(lab), [kEndLine], 'the end: the end line is said');
  checks.equal(await lab.page.evaluate(() => {
    const p = document.getElementById('lab-ended');
    return !!p && p.getClientRects().length > 0 && !!p.closest('#lab-said');
  }), true, 'the end: the end line is the visible line, in the region');
  checks.clean(lab, 'the lab');
});
