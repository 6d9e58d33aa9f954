// SPDX-License-Identifier: GPL-3.0-or-later
// Pointers as a pupil uses them: a double click on the switch is one click
// (the circuit closes and stays closed) and a triple click is two (it
// closes and opens again), as the old control library counts them, while
// a speed button counts every click; a
// press on a picture or on the window's background leaves the focus where
// it was. On a touch screen (the viewport of a tablet, with touch events)
// a tap is a click: a bar button shows its page, a tap on the switch closes
// the circuit, a tap on a field focuses it, and the field asks the touch
// keyboard for decimal input.
import { benchState, kPageWidth } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { launchBrowser, openLab } from './harness.mjs';

await runTest('pointer', async (checks, toClose) => {
  const browser = await launchBrowser();
  toClose.push(browser);

  const lab = await openLab({ browser });
  await lab.click('Btn_exp1');
  // The clicks' counts as the page sees them, so that a double click is
  // known to have been one.
  await lab.page.evaluate(() => {
    window.clickCounts = [];
    document.addEventListener('click', (e) => window.clickCounts.push(e.detail), true);
  });
  const counts = () => lab.page.evaluate(() => window.clickCounts.splice(0));
  await lab.click('Img_klch', { count: 2 });
  await lab.settle();
  checks.equal([await counts(), (await benchState(lab.page)).switchChecked], [[1, 2], 'true'],
    'a double click on the switch is one click: the circuit is closed');
  await lab.click('Btn_povt');
  await counts();
  await lab.click('Img_klch', { count: 3 });
  await lab.settle();
  checks.equal([await counts(), (await benchState(lab.page)).switchChecked], [[1, 2, 3], 'false'],
    'a triple click is two clicks: the circuit closed and opened again');

  // A speed button counts every click: a double click on "проверить"
  // checks twice, and each check is said.
  await lab.page.evaluate(() => {
    window.labSaid = [];
    new MutationObserver((records) => {
      for (const r of records)
        for (const n of r.addedNodes) window.labSaid.push(n.textContent);
    }).observe(document.getElementById('lab-said'), { childList: true });
  });
  await lab.click('Btn_prov', { count: 2 });
  await lab.settle();
  checks.equal((await lab.page.evaluate(() => window.labSaid.splice(0))).length, 2,
    'a double click on the speed button "проверить" is two clicks: two checks said');

  await lab.click('Edit1');
  await lab.click('Img_fon');
  await lab.click('Img_klch');
  await lab.clickAt(1300, 400);
  checks.equal((await benchState(lab.page)).focus, 'Edit1',
    'presses on pictures and on the background leave the focus in the field');
  checks.clean(lab, 'mouse');
  await lab.close();

  const tablet = await openLab({ browser,
    viewport: { width: 1280, height: 800, hasTouch: true, isMobile: true } });
  const tap = async (name) => {
    const b = await tablet.box(name);
    await tablet.page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
    await tablet.settle();
  };
  await tap('Btn_exp1');
  let s = await benchState(tablet.page);
  checks.equal(s.frames.GB2, kPageWidth, 'a tap on "задание" shows the task page');
  await tap('Img_klch');
  s = await benchState(tablet.page);
  checks.equal(s.switchChecked, 'true', 'a tap on the switch closes the circuit');
  await tap('Edit3');
  s = await benchState(tablet.page);
  const mode = await tablet.page.evaluate(
    () => document.querySelector('[data-name="Edit3"]').getAttribute('inputmode'));
  checks.equal([s.focus, mode], ['Edit3', 'decimal'],
    'a tap on a field focuses it, and it asks for the decimal touch keyboard');
  checks.clean(tablet, 'touch');
});
