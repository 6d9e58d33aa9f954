// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown smaller than full size, as on laptops, tablets and
// phones: at each viewport every button's caption and every field's text,
// "ошибка" included, lies whole inside its control, as at full size (the
// lines one screen pixel wide, inside the control). Every field is checked
// wrong so that each shows "ошибка". The window's pictures at each
// viewport go to the output folder.
import { join } from 'node:path';

import { kFields } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { launchBrowser, openLab, outputDir } from './harness.mjs';
import { decodePng } from './png.mjs';

const kViewports = [[1600, 900], [1366, 768], [1024, 768], [768, 1024], [360, 640]];

// Controls whose text reaches past what they show of it, in viewport
// pixels: a button's caption by its glyphs' ink where the browser laid it
// out, against the button's box (its lines are drawn under the caption,
// so a caption over a line is still whole); a field's text by its advance
// from its left padding, against the room its paddings leave.
async function cutTexts(page) {
  return page.evaluate(() => {
    const scale = Number(document.getElementById('lab-window').dataset.scale);
    const measure = document.createElement('canvas').getContext('2d');
    const cut = [];
    const f = (x) => x.toFixed(1);
    for (const el of document.querySelectorAll('#lab-window button, #lab-window input')) {
      if (getComputedStyle(el).visibility === 'hidden' || !el.offsetParent) continue;
      const text = el instanceof HTMLInputElement ? el.value : el.textContent;
      if (!text.trim()) continue;
      const box = el.getBoundingClientRect();
      const style = getComputedStyle(el);
      measure.font = `${style.fontStyle} ${style.fontSize} ${style.fontFamily}`;
      const m = measure.measureText(text);
      let ink, room;
      if (el instanceof HTMLInputElement) {
        const left = box.left + parseFloat(style.paddingLeft) * scale;
        ink = { left, right: left + m.width * scale, top: box.top, bottom: box.bottom };
        room = { left, right: box.right - parseFloat(style.paddingRight) * scale,
          top: box.top, bottom: box.bottom };
      } else {
        const range = document.createRange();
        range.selectNodeContents(el);
        const r = range.getBoundingClientRect();
        const baseline = r.top + m.fontBoundingBoxAscent * scale;
        ink = { left: r.left - m.actualBoundingBoxLeft * scale,
          right: r.left + m.actualBoundingBoxRight * scale,
          top: baseline - m.actualBoundingBoxAscent * scale,
          bottom: baseline + m.actualBoundingBoxDescent * scale };
        room = box;
      }
      const slack = 0.5;
      if (ink.left < room.left - slack || ink.right > room.right + slack ||
          ink.top < room.top - slack || ink.bottom > room.bottom + slack) {
        cut.push(`${el.dataset.name} "${text}": text ${f(ink.left)}-${f(ink.right)} x ` +
          `${f(ink.top)}-${f(ink.bottom)}, room ${f(room.left)}-${f(room.right)} x ` +
          `${f(room.top)}-${f(room.bottom)}`);
      }
    }
    return cut;
  });
}

// Buttons and fields on the screen with a side whose line is not drawn:
// within three pixels of the edge, inside, no pixel as dark as a line
// against the control's own background just inside it (read where no
// caption is). Controls a few pixels tall (below half size) are too small
// to read this way.
async function missingLines(lab) {
  const boxes = await lab.page.evaluate(() => [...document.querySelectorAll(
    '#lab-window button, #lab-window input')]
    .filter((el) => {
      const r = el.getBoundingClientRect();
      const at = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      return at && el.contains(at);
    })
    .map((el) => {
      const r = el.getBoundingClientRect();
      return { name: el.dataset.name, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }));
  const shot = decodePng(await lab.page.screenshot());
  const light = (x, y) => {
    const o = (Math.round(y) * shot.width + Math.round(x)) * 4;
    return (shot.rgba[o] + shot.rgba[o + 1] + shot.rgba[o + 2]) / 3;
  };
  const missing = [];
  for (const b of boxes) {
    const my = (b.top + b.bottom) / 2;
    // The background just inside a side, off any text: a quarter in.
    const inside = light(b.left + 3, b.top + (b.bottom - b.top) / 4);
    const sides = {
      top: [0, 1, 2].map((d) => light(b.left + 3, b.top + d)),
      bottom: [1, 2, 3].map((d) => light(b.left + 3, b.bottom - d)),
      left: [0, 1, 2].map((d) => light(b.left + d, my)),
      right: [1, 2, 3].map((d) => light(b.right - d, my)),
    };
    for (const [side, values] of Object.entries(sides)) {
      if (Math.min(...values) > inside - 30) {
        missing.push(`${b.name} ${side} (${values.map(Math.round)} against ${Math.round(inside)})`);
      }
    }
  }
  return missing;
}

await runTest('scales', async (checks, toClose) => {
  const browser = await launchBrowser();
  toClose.push(browser);
  const shots = outputDir('scales');
  for (const [width, height] of kViewports) {
    const lab = await openLab({ browser, viewport: { width, height } });
    const when = `${width} x ${height} (scale ${(await lab.windowBox()).scale})`;
    await lab.screenshot(join(shots, `${width}x${height}_title.png`));
    checks.equal(await cutTexts(lab.page), [], `${when}, the title page: every caption whole`);
    const readable = (await lab.windowBox()).scale >= 0.4;
    if (readable) {
      checks.equal(await missingLines(lab), [], `${when}, the title page: every button's lines shown`);
    }
    await lab.click('Btn_exp1');
    await lab.click('Img_klch');
    for (const name of kFields) await lab.enter(name, '9');
    await lab.click('Btn_pr');
    await lab.click('Btn_prov');
    await lab.settle();
    const marked = await lab.page.evaluate((names) => names.filter(
      (n) => document.querySelector(`[data-name="${n}"]`).value === 'ошибка'), kFields);
    checks.equal(marked, kFields, `${when}: every field checked wrong shows "ошибка"`);
    checks.equal(await cutTexts(lab.page), [], `${when}, the task page: every caption and "ошибка" whole`);
    if (readable) {
      checks.equal(await missingLines(lab), [],
        `${when}, the task page: every button's and field's lines shown`);
    }
    await lab.page.screenshot({ path: join(shots, `${width}x${height}_task.png`) });
    checks.clean(lab, when);
    await lab.close();
  }
});
