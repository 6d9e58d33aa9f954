// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout in the browser, just after the page has started:
// the DOM read as tests/data/window_layout.txt writes it (places, sizes,
// shown or hidden, fonts, looks, texts) and judged by the same rules as
// the desktop builds' layout test; and the page's title, the window's
// caption.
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
  // The window's caption is the page's title.
  const caption = expectedTreeSections()[0][0].replace(/^frame \| /, '');
  checks.equal(await lab.page.title(), caption, 'the page\'s title is the window\'s caption');
  checks.clean(lab, 'start');
});
