// SPDX-License-Identifier: GPL-3.0-or-later
// The page on its own and on small screens. Offline (the network emulated
// off through the DevTools protocol, Chromium only) the page from file://
// starts, its pages and switch work, and it makes no request. At viewports
// smaller than the window (a netbook, a phone upright; also a viewport
// made small after the start) the whole window is inside the viewport,
// centred, at the uniform fit scale (< 1; the largest that fits, kept to a
// thousandth downwards so that it never rounds past the room), its
// one-pixel lines still a screen pixel wide, and real
// clicks at the scaled
// places work: a page by its bar button, then "выход" twice ends the
// program. At a viewport that holds the window the scale is 1.
import { benchState, kPageWidth } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { browserName, launchBrowser, openLab } from './harness.mjs';

await runTest('offline_fit', async (checks, toClose) => {
  const browser = await launchBrowser();
  toClose.push(browser);

  if (browserName() === 'chromium') {
    const lab = await openLab({ browser, offline: true });
    checks.equal(await lab.state(), 'running', 'offline: the page starts');
    await lab.click('Btn_exp1');
    await lab.click('Img_klch');
    const s = await benchState(lab.page);
    checks.equal([s.frames.GB2, s.switchChecked], [kPageWidth, 'true'],
      'offline: the task page by its button, the switch closed by a click');
    checks.clean(lab, 'offline');
    await lab.close();
  }

  const cases = [
    { when: '1024x600', viewport: { width: 1024, height: 600 } },
    { when: '360x640', viewport: { width: 360, height: 640 } },
    { when: '1600x900 made 1024x600 after the start', viewport: { width: 1600, height: 900 },
      resized: { width: 1024, height: 600 } },
    { when: '1600x900', viewport: { width: 1600, height: 900 } },
  ];
  for (const c of cases) {
    const lab = await openLab({ browser, viewport: c.viewport });
    if (c.resized) await lab.setViewport(c.resized.width, c.resized.height);
    const vp = c.resized || c.viewport;
    const w = await lab.windowBox();
    const fit = Math.min(1, vp.width / w.size.width, vp.height / w.size.height);
    const slack = 0.5;
    checks.expect(w.x >= -slack && w.y >= -slack && w.x + w.width <= vp.width + slack
      && w.y + w.height <= vp.height + slack, `${c.when}: the whole window is inside the viewport`,
    JSON.stringify(w));
    checks.expect(w.scale <= fit + 1e-6 && w.scale > fit - 0.0011,
      `${c.when}: the scale is the fit scale ${fit.toFixed(4)} to a thousandth`,
      `got ${w.scale} for a window of ${w.size.width}x${w.size.height}`);
    checks.expect(Math.abs(w.x - (vp.width - w.width) / 2) <= 1 && Math.abs(w.y - (vp.height - w.height) / 2) <= 1,
      `${c.when}: the window is centred`, JSON.stringify(w));
    if (fit < 1) {
      // One-pixel lines stay at least one screen pixel wide: a field's and a
      // button's lines, and a shape's, do not vanish.
      const lines = await lab.page.evaluate((names) => names.map((n) => {
        const e = document.querySelector(`[data-name="${n}"]`);
        return parseFloat(getComputedStyle(e).getPropertyValue('--lab-line'));
      }), ['Edit1', 'Btn_close', 'Shape1']);
      checks.expect(lines.every((width) => width * w.scale >= 0.99),
        `${c.when}: one-pixel lines are a screen pixel wide`, JSON.stringify({ lines, scale: w.scale }));
      await lab.click('Btn_vopr');
      checks.equal((await benchState(lab.page)).frames.GB3, kPageWidth,
        `${c.when}: a click at the scaled "вопросы" shows its page`);
      await lab.click('Btn_close');
      checks.equal(await lab.state(), 'running', `${c.when}: "выход" once, back on the title page`);
      await lab.click('Btn_close');
      await lab.waitForState('ended', 5000).catch(() => {});
      checks.equal(await lab.state(), 'ended', `${c.when}: "выход" twice ends the program`);
    }
    checks.clean(lab, c.when);
    await lab.close();
  }
});
