// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout in the browser, just after the page has started and
// again once every page has been shown (its labels then set in this
// browser): the DOM read as tests/data/window_layout.txt writes it
// (places, sizes, shown or hidden, fonts, looks, texts) and judged by the
// same rules as the desktop builds' layout test; the page's title, the
// window's caption;
// and every control brought into view, those on pages not shown too, with
// no page and no frame scrolled to show one (where a browser has no
// "overflow: clip", a frame that clips is one that could scroll).
import { expectedTreeSections } from './accessible_tree.mjs';
import { runTest } from './checks.mjs';
import { openLab } from './harness.mjs';
import { dumpLayout, layoutDifferences, readExpectedLayout } from './layout.mjs';

await runTest('layout', async (checks, toClose) => {
  const lab = await openLab();
  toClose.push(lab);
  const differences = layoutDifferences(await dumpLayout(lab.page), readExpectedLayout());
  checks.expect(differences.length === 0, 'the DOM is laid out as window_layout.txt says',
    differences.flatMap((d) => d.split('\n')));
  // Each page shown once, so that its labels set their lines in this
  // browser, and the title page again: the same layout, every label as
  // the browser now shows it.
  for (const button of ['Btn_teor', 'Btn_exp1', 'Btn_vopr', 'Btn_tit']) await lab.click(button);
  await lab.settle();
  const shown = layoutDifferences(await dumpLayout(lab.page), readExpectedLayout());
  checks.expect(shown.length === 0, 'every page once shown: still as window_layout.txt says',
    shown.flatMap((d) => d.split('\n')));
  // The window's caption is the page's title.
  const caption = expectedTreeSections()[0][0].replace(/^frame \| /, '');
  checks.equal(await lab.page.title(), caption, 'the page\'s title is the window\'s caption');
  // Every control brought into view as the browser's find and a screen
  // reader's focus bring it, those on pages not shown too.
  await lab.page.evaluate(() => {
    for (const el of document.querySelectorAll('#lab-window [data-name]')) el.scrollIntoView();
  });
  await lab.settle();
  await lab.settle();
  const scrolled = await lab.page.evaluate(() => [document.scrollingElement,
    ...document.querySelectorAll('#lab-window, #lab-window *')]
    .filter((e) => e.scrollTop || e.scrollLeft)
    .map((e) => `${(e.dataset && e.dataset.name) || e.id || e.tagName} at ${e.scrollLeft},${e.scrollTop}`));
  checks.expect(scrolled.length === 0, 'every control brought into view: nothing scrolled', scrolled);
  checks.clean(lab, 'start');
});
