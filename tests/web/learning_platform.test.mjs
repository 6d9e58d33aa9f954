// SPDX-License-Identifier: GPL-3.0-or-later
// The lab as a SCORM package in a learning platform, played by a real
// runtime written by others (scorm-again) on a player page that frames the
// package's page as Moodle's does (platform_player.mjs). For each version
// of the standard, the whole lab by real input: the division values with
// one wrong, then right; the table with R wrong, then right ("Готово");
// "повторить"; "выход" twice. The window looks as it does alone; and
// afterwards the runtime holds the status, the
// score and every judgement as an interaction, in order, with the session
// time, and the session was ended once. Then: leaving the page ends the
// session once, also when the page is shown again from the browser's
// cache; browse and review modes write nothing; a runtime that answers
// false, or throws, is survived (the lab goes on to "Готово" and ends as
// usual); a player on another site, or with no runtime, is no platform:
// the lab runs as it does alone, with one line in the console for the
// other site.
import { readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

import { benchState, kAnswers, kRightVerdict, kTable } from './bench_model.mjs';
import { runTest } from './checks.mjs';
import { browserName, labPage, launchBrowser, openLab, outputDir } from './harness.mjs';
import { openPlayer, runtimeData, startPlayerServer } from './platform_player.mjs';
import { decodePng } from './png.mjs';

const shots = outputDir('learning_platform');

const kPackages = {
  '1.2': /^parallel_lab-[0-9.]+-scorm12\.zip$/,
  '2004': /^parallel_lab-[0-9.]+-scorm2004\.zip$/,
};
const kIds = { Edit_ca: 'division-A', Edit_cv: 'division-V', Edit1: 'I1', Edit2: 'I2',
  Edit3: 'I', Edit4: 'U', Edit5: 'R1', Edit6: 'R2', Edit7: 'R' };

// The package of a version, beside the page (its name carries the
// program's version).
function packagePath(version) {
  const dir = dirname(labPage());
  const name = readdirSync(dir).find((f) => kPackages[version].test(f));
  if (!name) throw new Error(`no SCORM ${version} package beside ${labPage()}`);
  return join(dir, name);
}

// The lab done as in the classroom, with the real mouse and keyboard;
// `pictures`, when given, gets the window's picture on the title page and
// with "Готово" shown.
async function doTheLab(lab, pictures) {
  if (pictures) pictures.push(await lab.screenshot());
  await lab.click('Btn_exp1');
  await lab.click('Img_klch');
  await lab.enter('Edit_ca', '0,1');
  await lab.enter('Edit_cv', '0,4');
  await lab.click('Btn_pr');
  await lab.clearField('Edit_cv');
  await lab.enter('Edit_cv', '0,5');
  await lab.click('Btn_pr');
  const typed = { ...kAnswers, Edit7: '2,4' };
  for (const name of kTable) await lab.enter(name, typed[name]);
  await lab.click('Btn_prov');
  await lab.clearField('Edit7');
  await lab.enter('Edit7', kAnswers.Edit7);
  await lab.click('Btn_prov');
  await lab.settle();
  const s = await benchState(lab.page);
  if (pictures) pictures.push(await lab.screenshot());
  await lab.click('Btn_povt');
  return s;
}

// "выход" twice: to the title page, then out.
async function leave(lab) {
  await lab.click('Btn_close');
  await lab.settle();
  await lab.click('Btn_close');
  await lab.waitForState('ended');
}

// The judgements the lab above makes, in order: [field, typed, right].
function expectedJudgements() {
  const rows = [['Edit_ca', '0,1', true], ['Edit_cv', '0,4', false],
    ['Edit_ca', '0,1', true], ['Edit_cv', '0,5', true]];
  for (const round of ['2,4', '2,5']) {
    for (const f of kTable) {
      const typed = f === 'Edit7' ? round : kAnswers[f];
      rows.push([f, typed, typed === kAnswers[f]]);
    }
  }
  return rows;
}

function interactions(version, cmi) {
  // The runtime's JSON lists them by number.
  const list = (o) => Object.keys(o || {}).sort((a, b) => a - b).map((k) => o[k]);
  return list(cmi.interactions).map((i) => ({
    id: i.id,
    type: i.type,
    response: version === '1.2' ? i.student_response : i.learner_response,
    result: i.result,
    time: version === '1.2' ? i.time : i.timestamp,
    pattern: list(i.correct_responses).map((c) => c.pattern),
  }));
}

async function wholeLab(checks, browser, server, version, alone) {
  const lab = await openPlayer(browser, server.url({ version }));
  const pictures = [];
  const ready = await doTheLab(lab, pictures);
  pictures.forEach((p, i) => writeFileSync(join(shots, `${version}_${i ? 'done' : 'title'}.png`), p));
  const differing = pictures.filter((p, i) => !samePixels(p, alone[i]));
  checks.expect(differing.length === 0,
    `${version}: the window in the platform looks as it does alone, at the start and at "Готово"`);
  checks.expect(Object.values(ready.fields).filter((f) => f.description === kRightVerdict).length === 9,
    `${version}: every field right in the end, "Готово"`);
  const before = await runtimeData(lab);
  await leave(lab);
  const { calls, cmi } = await runtimeData(lab);
  const names = calls.map((c) => c[0]);
  const start = version === '1.2' ? 'LMSInitialize' : 'Initialize';
  const end = version === '1.2' ? 'LMSFinish' : 'Terminate';
  checks.equal([names[0], names.filter((n) => n === start).length, names.filter((n) => n === end).length,
    names[names.length - 1]], [start, 1, 1, end], `${version}: one session, begun first and ended last`);
  checks.expect(!before.calls.some((c) => c[0] === end), `${version}: the session goes on until the lab ends`);

  const wrongWord = version === '1.2' ? 'wrong' : 'incorrect';
  const want = expectedJudgements().map(([f, typed, right]) => ({
    id: kIds[f], type: 'fill-in', response: typed, result: right ? 'correct' : wrongWord,
    pattern: [kAnswers[f]],
  }));
  const got = interactions(version, cmi);
  checks.equal(got.map(({ time, ...rest }) => rest), want,
    `${version}: every judgement an interaction, as typed, in order`);
  const timeShape = version === '1.2' ? /^\d\d:\d\d:\d\d$/ : /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d\d[+-]\d\d:\d\d$/;
  checks.expect(got.length > 0 && got.every((i) => timeShape.test(i.time)),
    `${version}: each interaction has its time`, got.map((i) => i.time));

  if (version === '1.2') {
    checks.equal([cmi.core.lesson_status, cmi.core.score.raw, cmi.core.score.min, cmi.core.score.max],
      ['passed', '9', '0', '9'], '1.2: passed, 9 of 9');
    checks.expect(/^\d{2,4}:\d\d:\d\d(\.\d\d?)?$/.test(cmi.core.session_time),
      `1.2: the session's time written (${cmi.core.session_time})`);
  } else {
    checks.equal([cmi.completion_status, cmi.success_status, cmi.score.raw, cmi.score.min,
      cmi.score.max, cmi.score.scaled], ['completed', 'passed', '9', '0', '9', '1'],
    '2004: completed and passed, 9 of 9, scaled 1');
    checks.expect(/^PT\d+H\d+M\d+(\.\d\d?)?S$/.test(cmi.session_time),
      `2004: the session's time written (${cmi.session_time})`);
  }
  // Each check's score, as the runtime was told it, in order.
  const raw = version === '1.2' ? 'cmi.core.score.raw' : 'cmi.score.raw';
  checks.equal(calls.filter((c) => c[0].endsWith('SetValue') && c[1] === raw).map((c) => c[2]),
    ['1', '2', '8', '9'], `${version}: the score after each check`);
  const commit = version === '1.2' ? 'LMSCommit' : 'Commit';
  checks.expect(names.filter((n) => n === commit).length >= 6,
    `${version}: a commit at the start, after every check and at the end`);
  checks.expect(lab.pageErrors.length === 0 && lab.consoleErrors.length === 0,
    `${version}: no page error or console error`, [...lab.pageErrors, ...lab.consoleErrors]);
  await lab.close();
}

function samePixels(a, b) {
  const [x, y] = [decodePng(a), decodePng(b)];
  return x.width === y.width && x.height === y.height && Buffer.compare(x.rgba, y.rgba) === 0;
}

await runTest('learning_platform', async (checks, toClose) => {
  const servers = {};
  for (const version of Object.keys(kPackages)) {
    servers[version] = await startPlayerServer(packagePath(version));
    toClose.push(servers[version]);
  }
  const browser = await launchBrowser();
  toClose.push(browser);

  // The lab alone, as the pictures to hold the platform's against.
  const aloneLab = await openLab({ browser });
  const alone = [];
  await doTheLab(aloneLab, alone);
  await aloneLab.close();

  for (const version of Object.keys(kPackages)) {
    await wholeLab(checks, browser, servers[version], version, alone);
  }

  // Leaving the player's page ends the session, once: back again from the
  // browser's cache, nothing more is said.
  {
    const lab = await openPlayer(browser, servers['1.2'].url({ version: '1.2' }));
    await lab.click('Btn_exp1');
    await lab.enter('Edit_ca', '0,1');
    await lab.click('Btn_pr');
    await lab.settle();
    await lab.player.evaluate(() => { window.labBeforeLeaving = true; });
    await lab.player.goto(servers['1.2'].url({}).replace('/player', '/elsewhere'));
    await lab.player.goBack();
    await new Promise((r) => setTimeout(r, 500));
    if (await lab.player.evaluate(() => window.labBeforeLeaving === true)) {
      const { calls } = await runtimeData(lab);
      const names = calls.map((c) => c[0]);
      checks.equal([names.filter((n) => n === 'LMSFinish').length, names[names.length - 1],
        names[names.length - 3], calls[calls.length - 3][1]],
      [1, 'LMSFinish', 'LMSSetValue', 'cmi.core.session_time'],
      'the page left: the session\'s time, a commit and its end, once, also when shown again');
    } else {
      console.log('note: the player was not kept in the browser\'s cache; leaving not checked');
    }
    await lab.close();
  }

  // Browse mode: the platform's mode is read and nothing is written.
  for (const [version, mode] of [['2004', 'browse'], ['1.2', 'review']]) {
    const lab = await openPlayer(browser, servers[version].url({ version, mode }));
    await doTheLab(lab);
    await leave(lab);
    const { calls } = await runtimeData(lab);
    const writes = calls.filter((c) => /SetValue|Commit/.test(c[0]));
    checks.equal(writes, [], `${version} in ${mode} mode: nothing written`);
    checks.expect(calls.some((c) => /GetValue/.test(c[0]) && /mode$/.test(c[1])),
      `${version} in ${mode} mode: the mode was read`);
    await lab.close();
  }

  // Runtimes that fail: the lab is not stopped.
  for (const runtime of ['false', 'throws']) {
    const lab = await openPlayer(browser, servers['2004'].url({ version: '2004', runtime }));
    const s = await doTheLab(lab);
    checks.equal(s.ready, true, `a runtime that ${runtime === 'false' ? 'answers false' : 'throws'}: "Готово" all the same`);
    await leave(lab);
    checks.expect(lab.pageErrors.length === 0 && lab.consoleErrors.length === 0,
      `a runtime that ${runtime === 'false' ? 'answers false' : 'throws'}: no page error or console error`,
      [...lab.pageErrors, ...lab.consoleErrors]);
    await lab.close();
  }

  // No platform: another site's player, and a player with no runtime.
  for (const [what, query] of [['a player on another site', { version: '2004', cross: 1 }],
    ['a frame with no runtime', { version: '2004', runtime: 'none' }]]) {
    const lab = await openPlayer(browser, servers['2004'].url(query));
    await doTheLab(lab);
    await leave(lab);
    const { calls } = await runtimeData(lab);
    if (calls) checks.equal(calls, [], `${what}: no call made`);
    const said = lab.consoleMessages.filter((m) => !/favicon/.test(m.text));
    checks.equal(said.length, what.startsWith('a player') ? 1 : 0,
      `${what}: ${what.startsWith('a player') ? 'one line' : 'nothing'} in the console`);
    checks.expect(lab.pageErrors.length === 0 && lab.consoleErrors.length === 0,
      `${what}: no page error or console error`, [...lab.pageErrors, ...lab.consoleErrors]);
    await lab.close();
  }
  console.log(`browser: ${browserName()}`);
});
