// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold after every event of the random pupil in the browser,
// judged from what the page showed before the event (bench_model.mjs's
// benchState, with the program's run state), the event and what it shows
// after: the program ends only by a way out ("выход" on the title page,
// Enter or Space on a focused "выход" there, Esc while the window has the
// focus) and always by one; one page frame shown; the switch's checked
// state, the needles' places, the meters' words for a screen reader and
// the results prompt agreeing; the picture store never shown; the switch
// moving only by a click on it (a double click moves it once, as one
// click on a picture) or by "повторить"; the table's flags (kept here,
// from what each check saw) rising at a right cell's check and falling
// only by "повторить", and "Готово" shown exactly when all seven are up;
// colours and "ошибка" only from the checks; a field's text changed by
// typing only in the focused field, by a digit or its only comma, within
// the typing limit; no field over its limit but with the check's "ошибка";
// a paste cut to the limit; Ctrl+V typing nothing; the
// focus never on a speed button, an image or a label.
// Esc while nothing in the page has the focus (the body, after Tab has
// left the window) may end the program or not: the page does not say.
import { kAnswers, kColor, kDivisions, kFields, kFrames, kPageWidth, kTable, kWrongMark,
  meterWords, needlePlaces } from './bench_model.mjs';

const places = needlePlaces();
const words = meterWords();
const kBarButtons = ['Btn_tit', 'Btn_teor', 'Btn_exp1', 'Btn_vopr', 'Btn_close'];
const kColors = new Set([kColor.clBlack, kColor.clGreen, kColor.clRed]);

export class PupilRules {
  constructor(limits) {
    this.limits = limits;
    this.flags = kTable.map(() => false);
  }

  // A fresh page: every flag down.
  restart() {
    this.flags = kTable.map(() => false);
  }

  // Whether the event is a way out, from the state before it; null when
  // the page leaves it open (Esc with the focus on the body).
  static wayOut(before, e) {
    const title = before.frames.GB0 === kPageWidth;
    if (e.kind === 'click') return e.target === 'Btn_close' && (title || e.count === 2);
    if (e.kind !== 'key') return false;
    if ((e.chord === 'Enter' || e.chord === ' ') && before.focus === 'Btn_close') return title;
    if (e.chord === 'Escape') {
      if (before.focus === 'window') return true;
      if (before.focus === 'body') return null;
    }
    return false;
  }

  // Every broken rule, one line each.
  judge(before, e, after) {
    const broken = [];
    const way = PupilRules.wayOut(before, e);
    if (way === true && after.running) broken.push('a way out left the program running');
    if (way === false && !after.running) broken.push('the program ended by itself');
    if (!after.running) {
      if (!after.endedShown) broken.push('the program ended without #lab-ended shown');
      return broken;
    }
    const clicked = (name) => e.kind === 'click' && e.target === name;

    const shown = kFrames.filter((f) => after.frames[f] === kPageWidth);
    const hidden = kFrames.filter((f) => after.frames[f] === 0);
    if (shown.length !== 1 || hidden.length !== 3)
      broken.push(`page frames ${JSON.stringify(after.frames)}`);

    const closed = after.switchChecked === 'true';
    if (after.switchChecked !== 'true' && after.switchChecked !== 'false')
      broken.push(`the switch's aria-checked is ${after.switchChecked}`);
    const want = closed ? places.closed : places.open;
    for (const [needle, box] of Object.entries(want))
      if (JSON.stringify(after.needles[needle]) !== JSON.stringify(box))
        broken.push(`${needle} at ${JSON.stringify(after.needles[needle])} with the switch ${closed ? 'closed' : 'open'}`);
    if (after.prompt !== closed) broken.push('the results prompt disagrees with the switch');
    for (const [meter, description] of Object.entries(closed ? words.closed : words.open))
      if (after.meters[meter] !== description) broken.push(`${meter} tells "${after.meters[meter]}"`);
    if (after.storeShown.length) broken.push(`the picture store shows ${after.storeShown.join(' ')}`);
    const moved = before.switchChecked !== after.switchChecked;
    if (moved && !clicked('Img_klch') && !clicked('Btn_povt')) broken.push('the switch moved without a click on it');
    if (clicked('Img_klch') && !moved) broken.push(`a ${e.count === 2 ? 'double ' : ''}click on the switch did not move it`);

    const repeat = clicked('Btn_povt');
    const tableCheck = clicked('Btn_prov');
    const divisionCheck = clicked('Btn_pr');
    if (repeat) this.flags = kTable.map(() => false);
    if (tableCheck) kTable.forEach((f, i) => { if (before.fields[f].value === kAnswers[f]) this.flags[i] = true; });
    if (after.ready !== this.flags.every((x) => x))
      broken.push(`"Готово" is ${after.ready ? 'shown' : 'hidden'} with the flags ${this.flags.map(Number).join('')}`);

    if (repeat) {
      for (const f of kFields) {
        const a = after.fields[f];
        if (a.value !== '' || a.color !== kColor.clBlack || a.description !== '')
          broken.push(`"повторить" left ${f} ${JSON.stringify(a)}`);
      }
      if (closed) broken.push('"повторить" left the switch closed');
    }
    const judged = (f) => {
      const a = after.fields[f];
      const rightBefore = before.fields[f].value === kAnswers[f];
      const ok = rightBefore ? a.value === kAnswers[f] && a.color === kColor.clGreen
        : a.value === kWrongMark && a.color === kColor.clRed;
      if (!ok) broken.push(`${f} judged wrongly: ${JSON.stringify(before.fields[f].value)} became ${JSON.stringify(a)}`);
    };
    if (tableCheck) kTable.forEach(judged);
    if (divisionCheck) kDivisions.forEach(judged);

    for (const f of kFields) {
      const b = before.fields[f];
      const a = after.fields[f];
      const checked = kTable.includes(f) ? tableCheck : divisionCheck;
      if (a.color !== b.color && !checked && !repeat) broken.push(`${f} changed colour without a check`);
      if (!kColors.has(a.color)) broken.push(`${f} has the colour ${a.color}`);
      // Over its limit a field can only hold what the check wrote.
      if (this.limits[f] && [...a.value].length > this.limits[f] && a.value !== kWrongMark)
        broken.push(`${f} holds "${a.value}", over its typing limit of ${this.limits[f]}`);
      if (a.value === b.value) continue;
      const what = `${f} went from "${b.value}" to "${a.value}" by ${e.label}`;
      if (e.kind === 'click') {
        if (!(checked && a.value === kWrongMark) && !(repeat && a.value === '')) broken.push(what);
        continue;
      }
      if (before.focus !== f) {
        broken.push(`${what} without the focus`);
        continue;
      }
      if (e.chord === 'Control+KeyV') broken.push(`${what}: Ctrl+V types nothing`);
      else if (e.chord === 'Shift+Insert') {
        if (this.limits[f] && a.value.length > this.limits[f] && a.value.length > b.value.length)
          broken.push(`${what}: the paste was not cut to fit`);
      } else {
        broken.push(...typed(b.value, a.value, this.limits[f]).map((r) => `${what}: ${r}`));
      }
    }

    const focus = after.focus;
    if (!(focus === 'window' || focus === 'body' || kFields.includes(focus) || kBarButtons.includes(focus)))
      broken.push(`the focus went to ${focus}`);
    return broken;
  }
}

// What typing did to a text: nothing but deletions and at most one
// character, a digit or the text's only comma, within the limit.
function typed(was, now, limit) {
  const a = [...was];
  const b = [...now];
  let head = 0;
  while (head < a.length && head < b.length && a[head] === b[head]) ++head;
  let tail = 0;
  while (tail < a.length - head && tail < b.length - head && a[a.length - 1 - tail] === b[b.length - 1 - tail]) ++tail;
  const inserted = b.slice(head, b.length - tail);
  if (inserted.length === 0) return [];
  const out = [];
  if (inserted.length !== 1 || !/^[0-9,]$/.test(inserted[0])) out.push('not a digit or a comma');
  else if (inserted[0] === ',' && was.includes(',')) out.push('a second comma');
  if (limit && b.length > limit) out.push('over the typing limit');
  return out;
}
