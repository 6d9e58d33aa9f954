// SPDX-License-Identifier: GPL-3.0-or-later
// The random pupil's rules for the page: the shared table of every
// backend (tests/pupil/bench_rules.h), judged by the Linux build's
// line-based judge (tests/pupil/pupil_judge.cpp, found through
// linux_build.mjs), fed with what the page showed before an event
// (bench_model.mjs's benchState, with whether the page said the program
// ended), the event and what it shows after. The page's snapshot holds no
// program flags (the judge keeps those the checks earned) and no pictures
// of the switch and the needles (their places and the switch's checked
// state stand for them); the judge's summary names the rules left out for
// that. Nothing here decides a rule: it only says what the page showed.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

import { kColor } from './bench_model.mjs';
import { linuxBuildFile } from './linux_build.mjs';

const kColorNames = Object.fromEntries(Object.entries(kColor).map(([name, css]) => [css, name]));
const encode = (v) => encodeURIComponent(String(v));
const bit = (b) => (b ? '1' : '0');

// The page's state as the judge's snapshot lines, each after `prefix`.
function snapshotLines(prefix, s) {
  const line = (...tokens) => `${prefix} ${tokens.map(encode).join(' ')}`;
  const out = [line('showing', bit(s.running)), line('ended', bit(!s.running && s.endedShown))];
  if (!s.running) return out;
  out.push(line('frames', ...['GB0', 'GB1', 'GB2', 'GB3'].map((f) => s.frames[f])));
  out.push(line('switch', { true: 1, false: 0 }[s.switchChecked] ?? -1));
  out.push(line('focus', s.focus === 'body' ? 'page' : s.focus));
  for (const [name, f] of Object.entries(s.fields))
    out.push(line('field', name, f.value, kColorNames[f.color] || f.color, f.description));
  for (const [name, b] of Object.entries(s.needles))
    out.push(line('needle', name, b.left, b.top, b.width, b.height));
  for (const [name, words] of Object.entries(s.meters)) out.push(line('meter', name, words));
  out.push(line('prompt', bit(s.prompt)), line('ready', bit(s.ready)));
  for (const name of s.storeShown) out.push(line('store', name));
  return out;
}

// The random pupil's event in the judge's terms: a click on a control
// (e.target, from the page's own hit test) or a key chord as
// random_pupil.test.mjs presses it (Shift+Insert is the page's paste key).
function eventLines(e) {
  const line = (key, value) => `event ${key} ${encode(value)}`;
  const out = [line('label', e.label)];
  if (e.kind === 'click') {
    out.push(line('kind', 'click'), line('target', e.target || ''), line('double', bit(e.count === 2)));
    return out;
  }
  if (e.chord === 'Shift+Insert') return [...out, line('kind', 'paste')];
  const keys = e.chord === ' ' ? ['Space'] : e.chord.split('+');
  const key = keys.pop().replace(/^Key(?=[A-Z]$)/, '');
  out.push(line('kind', 'key'), line('key', key), line('shift', bit(keys.includes('Shift'))),
    line('control', bit(keys.includes('Control'))), line('alt', bit(keys.includes('Alt'))));
  return out;
}

export class PupilRules {
  constructor() {
    const judge = linuxBuildFile('tests/pupil_judge', 'The random pupil\'s judge',
      ['tests/pupil/bench_rules.h', 'tests/pupil/bench_rules.cpp', 'tests/pupil/pupil_judge.cpp',
        'bench/readings.h']);
    this.child = spawn(judge, [], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.exited = new Promise((resolve) => this.child.on('exit', resolve));
    this.waiting = [];
    this.answer = [];
    createInterface({ input: this.child.stdout }).on('line', (l) => {
      if (l !== 'end' && !l.startsWith('error ')) {
        this.answer.push(l);
        return;
      }
      const answer = this.answer;
      this.answer = [];
      const next = this.waiting.shift();
      if (l === 'end') next.resolve(answer);
      else next.reject(new Error(`the judge: ${decodeURIComponent(l.slice(6))}`));
    });
  }

  ask(lines) {
    return new Promise((resolve, reject) => {
      if (this.child.exitCode !== null) {
        reject(new Error(`the judge has exited (${this.child.exitCode})`));
        return;
      }
      this.waiting.push({ resolve, reject });
      this.child.stdin.write(`${[...lines, 'end'].join('\n')}\n`);
    });
  }

  // A fresh page: every flag down.
  async restart() {
    await this.ask(['restart']);
  }

  // Whether the event is a way out, from the state before it; null when
  // the page may end the program or not (Esc with the focus on the body).
  async wayOut(before, e) {
    const [answer] = await this.ask(['way', ...snapshotLines('before', before), ...eventLines(e)]);
    return { 'way 1': true, 'way 0': false, 'way either': null }[answer];
  }

  // Every broken rule, one line each, named by its rule.
  async judge(before, e, after) {
    const answer = await this.ask(['judge', ...snapshotLines('before', before), ...eventLines(e),
      ...snapshotLines('after', after)]);
    return answer.map((l) => decodeURIComponent(l.replace(/^broken /, '')));
  }

  // "judged N of M" and each rule the page's snapshots left out, with why.
  async summary() {
    return (await this.ask(['summary'])).map((l) => decodeURIComponent(l.replace(/^unjudged /, 'not judged: ')));
  }

  async close() {
    this.child.stdin.end();
    await this.exited;
  }
}
