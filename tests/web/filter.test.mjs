// SPDX-License-Identifier: GPL-3.0-or-later
// The entry filter in the browser, through real input: every Windows-1251
// byte that a key or an input method can type, typed into a field holding
// a text without a comma ("", "12", "ошибка" as the check writes it) and
// one with a comma ("1,6", ",", "3,125"), in Edit1 (typing limit 5) and
// Edit5 (none); the field must then hold what the filter and the limit
// make of it. Two ways in: key events (page.keyboard; a character the US
// layout has no key for, such as a Cyrillic letter, as the key event a
// layout with that letter sends) and, in Chromium, the input method's
// composition (Input.imeSetComposition, then Input.insertText to commit
// it).
// Then the keys that must type nothing: every Ctrl+letter but Ctrl+H (a
// typed Backspace on Windows), Ctrl+Backspace, Ctrl+X over a selection and
// Ctrl+V; and Shift+Insert, which pastes, cut to the typing limit. The
// clipboard is filled beforehand through the browser's clipboard API.
// Then emoji pasted into a field: each counts once against the limit.
// Not reachable as typed characters in a browser: the control bytes other
// than Backspace (1-31, 127 and 0x98, which Windows-1251 leaves
// undefined): Enter, Tab and Esc are keys with meanings of their own, and
// Ctrl+letters are the rows above. Not reachable at all from here: the
// paste of the field's context menu, which is the browser's own menu
// (puppeteer can neither open nor click it), and text dropped with the
// mouse.
import { typingLimits } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { browserName, openLab } from './harness.mjs';

const kFieldsUnderTest = ['Edit1', 'Edit5'];
const kTexts = ['', '12', 'ошибка', '1,6', ',', '3,125'];
const kClipboard = '123456789';
const limits = typingLimits();
if (!limits.Edit1) throw new Error('window_layout.txt gives Edit1 no typing limit');

// bench/entry_filter.h's rule on one character.
function filtered(ch, text) {
  if (ch === '\b' || /^[0-9]$/.test(ch)) return ch;
  if (ch === ',' || ch === '.') return text.includes(',') ? '' : ',';
  return '';
}

function afterTyping(ch, text, limit) {
  const f = filtered(ch, text);
  if (f === '') return text;
  if (f === '\b') return text.slice(0, -1);
  return limit && text.length >= limit ? text : text + f;
}

const decoder = new TextDecoder('windows-1251');
// Byte -> the character it stands for, for every byte that can be typed.
const typable = [];
for (let b = 0; b < 256; ++b) {
  const ch = b === 8 ? '\b' : decoder.decode(Uint8Array.of(b));
  if (b === 8 || !/[\u0000-\u001f\u007f-\u009f]/.test(ch)) typable.push({ byte: b, ch });
}

await runTest('filter', async (checks, toClose) => {
  const chromium = browserName() === 'chromium';
  const lab = await openLab();
  toClose.push(lab);
  const page = lab.page;
  const cdp = chromium ? await page.createCDPSession() : null;
  await lab.click('Btn_exp1');
  await lab.setClipboard(kClipboard);  // just after a real click, for Firefox

  // Puts the text into the field by real input; "ошибка" is the check's.
  const establish = async (field, text) => {
    await lab.clearField(field);
    if (text === 'ошибка') {
      await lab.click('Btn_prov');
      await lab.click(field);
    } else {
      await lab.type(text);
    }
    await lab.press('End');
    const held = await lab.value(field);
    if (held !== text) throw new Error(`${field} holds "${held}" where "${text}" was set up`);
  };

  const ways = [{ name: 'keys', input: async ({ ch }) => {
    if (ch === '\b') await lab.press('Backspace');
    else await lab.type(ch);
  } }];
  if (cdp)
    ways.push({ name: 'composition', input: async ({ ch }) => {
      if (ch === '\b') return false;
      await cdp.send('Input.imeSetComposition', { text: ch, selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.insertText', { text: ch });
      return true;
    } });

  for (const way of ways) {
    for (const field of kFieldsUnderTest) {
      for (const text of kTexts) {
        const wrong = [];
        await establish(field, text);
        for (const t of typable) {
          if ((await way.input(t)) === false) continue;
          const held = await lab.value(field);
          const want = afterTyping(t.ch, text, limits[field]);
          if (held !== want) wrong.push(`byte ${t.byte} (${JSON.stringify(t.ch)}): "${held}", expected "${want}"`);
          if (held !== text) await establish(field, text);
        }
        checks.expect(wrong.length === 0, `${way.name}: every byte into ${field} holding "${text}"`, wrong);
      }
    }
  }

  // Keys that type nothing, and the paste key. Each row: the chords, then
  // what the field holds after them, from "1,6".
  const rows = [];
  for (const letter of 'ABCDEFGIJKLMNOPQRSTUVWXYZ')
    rows.push({ chords: [`Control+Key${letter}`], result: () => '1,6' });
  rows.push({ chords: ['Control+Backspace'], result: () => '1,6' });
  rows.push({ chords: ['Shift+Home', 'Control+KeyX'], result: () => '1,6' });
  rows.push({ chords: ['Control+KeyV'], result: () => '1,6' });
  rows.push({ chords: ['Shift+Insert'], result: (limit) => ('1,6' + kClipboard).slice(0, limit || undefined) });
  for (const field of kFieldsUnderTest) {
    const wrong = [];
    for (const row of rows) {
      await establish(field, '1,6');
      for (const chord of row.chords) await lab.press(chord);
      const held = await lab.value(field);
      const want = row.result(limits[field]);
      if (held !== want) wrong.push(`${row.chords.join(', ')}: "${held}", expected "${want}"`);
    }
    checks.expect(wrong.length === 0,
      `Ctrl+letters, Ctrl+Backspace, Ctrl+X, Ctrl+V, Shift+Insert in ${field} holding "1,6"`, wrong);
  }

  // A character outside the Basic Multilingual Plane counts once against
  // the limit, as every backend counts it, and a paste never cuts one.
  const emoji = '\u{1F600}';
  const limit = limits.Edit1;
  const cases = [
    { paste: emoji.repeat(limit + 1), type: '', want: emoji.repeat(limit) },
    { paste: emoji, type: '1234', want: emoji + '1234'.slice(0, limit - 1) },
  ];
  const wrongEmoji = [];
  for (const c of cases) {
    await establish('Edit1', '');
    await lab.click('Edit1');
    await lab.setClipboard(c.paste);  // just after a real click, for Firefox
    await lab.press('Shift+Insert');
    if (c.type) await lab.type(c.type);
    const held = await lab.value('Edit1');
    if (held !== c.want) wrongEmoji.push(`paste ${c.paste}, type "${c.type}": "${held}"`);
  }
  checks.expect(wrongEmoji.length === 0,
    `emoji count once against Edit1's limit of ${limit}`, wrongEmoji);
  checks.clean(lab, 'the filter');
});
