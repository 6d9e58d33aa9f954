// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible tree Chromium builds from the page, against
// tests/data/accessible_tree.txt: the window at the start, each page once
// its bar button has shown it (the only page in the tree then), the task
// page once the switch (clicked with the mouse) has closed the circuit;
// and the switch's checked state, which the file does not write. The file
// holds only what shows, as every backend's tree does: the pages not shown
// and the labels not shown yet (the results prompt, "Готово") are in no
// reader's tree. Chromium only: Firefox gives puppeteer no accessibility protocol.
import { accessibleTree, checkedState, expectedTree, subtree } from './accessible_tree.mjs';
import { runTest, skip } from './checks.mjs';
import { browserName, openLab } from './harness.mjs';

if (browserName() !== 'chromium') skip('the accessible tree is read through Chromium\'s DevTools protocol');

function diff(expected, actual) {
  const out = [];
  const n = Math.max(expected.length, actual.length);
  for (let i = 0; i < n; ++i)
    if (expected[i] !== actual[i])
      out.push(`line ${i + 1}`, `  expected: ${expected[i] ?? '(none)'}`, `    actual: ${actual[i] ?? '(none)'}`);
  return out;
}

function compare(checks, expected, actual, when) {
  checks.expect(JSON.stringify(expected) === JSON.stringify(actual),
    `${when}: the accessible tree is as accessible_tree.txt says`, diff(expected, actual));
}

await runTest('accessibility', async (checks, toClose) => {
  const { atStart, pages, closed: switchClosed } = expectedTree();
  const lab = await openLab();
  toClose.push(lab);
  compare(checks, atStart, await accessibleTree(lab.page), 'at the start');

  // Each page once its bar button has shown it, the task page last.
  for (const [button, panel] of [['Btn_teor', 'Ход работы'], ['Btn_vopr', 'Контрольные вопросы'],
    ['Btn_exp1', 'Изучение параллельного соединения проводников']]) {
    await lab.click(button);
    await lab.settle();
    const head = `  panel | ${panel}`;
    const tree = await accessibleTree(lab.page);
    checks.equal(tree.filter((l) => l.startsWith('  panel | ')), [head], `${button}: its page is the only one read`);
    compare(checks, pages.get(panel) ?? [], subtree(tree, head), `${button}: its page`);
  }
  checks.equal(await checkedState(lab.page, 'ключ'), 'false', 'the task page: the switch is not checked');

  await lab.click('Img_klch');
  await lab.settle();
  const taskPage = subtree(await accessibleTree(lab.page), switchClosed[0]);
  compare(checks, switchClosed, taskPage, 'switch closed');
  checks.equal(await checkedState(lab.page, 'ключ'), 'true', 'switch closed: the switch is checked');
  checks.clean(lab, 'the tree read');
});
