// SPDX-License-Identifier: GPL-3.0-or-later
// The learning platform the page may run inside, as a SCORM package in a
// course (SCORM 1.2 or 2004): found by the standards' search for the
// platform's runtime object, then told what the pupil does. Outside a
// platform it finds nothing and does nothing at all: no call, no message.
// It adds nothing to the window and never stops the lab: every call is
// guarded, and a platform that answers false or throws is only noted in
// the console.
//
// What the platform is told (one contract for the whole lab):
// - at the start: the session begins; the work is incomplete (2004:
//   completion incomplete, success unknown), unless the platform already
//   holds it as done; the platform's mode is read, and in browse or review
//   mode nothing is written;
// - each field judged by either "проверить": one interaction (its id, type
//   fill-in, the pupil's text as typed, the right answer, correct or wrong,
//   the time), then, after each check, the score (fields right out of
//   nine, from bench/work_record.h) and a commit;
// - "Готово": passed (2004: completed and passed), the score, a commit;
// - the end (a way out, the tab closed, the page left): the session's
//   time, a commit and the end of the session, once.

/* global Lab */

var LabPlatform = (function () {
  var kStandards = [
    // SCORM 2004: its object and calls, searched up to 500 windows up.
    { version: '2004', object: 'API_1484_11', tries: 500,
      calls: { start: 'Initialize', end: 'Terminate', get: 'GetValue',
               set: 'SetValue', commit: 'Commit', error: 'GetLastError' } },
    // SCORM 1.2: searched up to 7 windows up, as its wrapper does.
    { version: '1.2', object: 'API', tries: 7,
      calls: { start: 'LMSInitialize', end: 'LMSFinish', get: 'LMSGetValue',
               set: 'LMSSetValue', commit: 'LMSCommit', error: 'LMSGetLastError' } },
  ];
  // The data model's names in each version.
  var kNames = {
    '2004': { mode: 'cmi.mode', count: 'cmi.interactions._count',
              sessionTime: 'cmi.session_time', wrong: 'incorrect',
              response: 'learner_response', time: 'timestamp' },
    '1.2': { mode: 'cmi.core.lesson_mode', count: 'cmi.interactions._count',
             sessionTime: 'cmi.core.session_time', wrong: 'wrong',
             response: 'student_response', time: 'time' },
  };
  var kMaxWarnings = 5;

  var platform = null;  // { standard, object } once a session has begun
  var writing = false;  // the platform records this session (normal mode)
  var startedAt = 0;
  var ended = false;
  var nextInteraction = 0;
  var warnings = 0;

  function warn(text) {
    warnings += 1;
    if (warnings > kMaxWarnings) return;
    console.warn('Платформа обучения (SCORM): ' + text +
                 (warnings === kMaxWarnings ? ' (дальнейшие сбои не выводятся)' : ''));
  }

  // A window's property, or undefined where the window is another site's
  // (the browser refuses to show it); `crossed` notes that.
  function property(win, name, crossed) {
    try {
      return win[name];
    } catch (e) {
      crossed.seen = true;
      return undefined;
    }
  }

  // The standards' search: up through the window's parents, then from its
  // opener up through the opener's parents; windows of another site end
  // the search there.
  function search(standard, from, crossed) {
    var win = from;
    for (var tries = 0; win && tries <= standard.tries; ++tries) {
      var object = property(win, standard.object, crossed);
      if (object) return object;
      var parent = property(win, 'parent', crossed);
      if (!parent || parent === win) return null;
      win = parent;
    }
    return null;
  }

  function find() {
    var crossed = { seen: false };
    for (var i = 0; i < kStandards.length; ++i) {
      var standard = kStandards[i];
      var object = null;
      if (window.parent && window.parent !== window) {
        object = search(standard, window.parent, crossed);
      }
      var opener = property(window, 'opener', crossed);
      if (!object && opener) object = search(standard, opener, crossed);
      if (object) return { standard: standard, object: object };
    }
    if (crossed.seen) {
      console.warn('Платформа обучения (SCORM) недоступна: страница открыта ' +
                   'в рамке другого сайта, результаты не передаются.');
    }
    return null;
  }

  // One call of the platform's runtime; its answer as a string, or null
  // when it failed (the platform's error code is read and noted).
  function call(what, args) {
    var name = platform.standard.calls[what];
    var answer;
    try {
      answer = platform.object[name].apply(platform.object, args);
    } catch (e) {
      warn(name + ' не выполнен: ' + e);
      return null;
    }
    answer = answer === undefined || answer === null ? '' : String(answer);
    if ((what !== 'get' && answer !== 'true') ||
        (what === 'get' && answer === '' && lastError() !== '0')) {
      warn(name + (args.length ? '(' + args[0] + ')' : '') + ' не выполнен, код ' +
           lastError());
      return what === 'get' ? '' : null;
    }
    return answer;
  }

  function lastError() {
    try {
      var code = platform.object[platform.standard.calls.error]();
      return code === undefined || code === null ? '' : String(code);
    } catch (e) {
      return '?';
    }
  }

  function get(name) { return call('get', [name]) || ''; }
  function set(name, value) { if (writing) call('set', [name, String(value)]); }
  function commit() { if (writing) call('commit', ['']); }

  function pad(number, width) {
    var text = String(number);
    while (text.length < (width || 2)) text = '0' + text;
    return text;
  }

  // Times as each version writes them.
  function clockTime(date) {  // 1.2: the time of day, HH:MM:SS
    return pad(date.getHours()) + ':' + pad(date.getMinutes()) + ':' + pad(date.getSeconds());
  }
  function timestamp(date) {  // 2004: the local date and time with its offset
    var offset = -date.getTimezoneOffset();
    var sign = offset < 0 ? '-' : '+';
    offset = Math.abs(offset);
    return date.getFullYear() + '-' + pad(date.getMonth() + 1) + '-' + pad(date.getDate()) +
        'T' + clockTime(date) + '.' + pad(Math.floor(date.getMilliseconds() / 10)) +
        sign + pad(Math.floor(offset / 60)) + ':' + pad(offset % 60);
  }
  function sessionTime(milliseconds) {
    var hundredths = Math.floor(milliseconds / 10);
    var seconds = Math.floor(hundredths / 100) % 60;
    var minutes = Math.floor(hundredths / 6000) % 60;
    var hours = Math.floor(hundredths / 360000);
    var fraction = pad(hundredths % 100);
    if (platform.standard.version === '1.2') {
      return pad(hours, 4) + ':' + pad(minutes) + ':' + pad(seconds) + '.' + fraction;
    }
    return 'PT' + hours + 'H' + minutes + 'M' + seconds + '.' + fraction + 'S';
  }

  function names() { return kNames[platform.standard.version]; }

  function start() {
    if (platform || ended) return;
    var found = find();
    if (!found) return;
    platform = found;
    if (call('start', ['']) === null) {
      platform = null;  // no session: nothing more is said
      return;
    }
    startedAt = Date.now();
    var mode = get(names().mode);
    writing = mode === '' || mode === 'normal';
    var count = parseInt(get(names().count), 10);
    nextInteraction = count > 0 ? count : 0;
    if (platform.standard.version === '1.2') {
      var status = get('cmi.core.lesson_status');
      if (status !== 'passed' && status !== 'completed' && status !== 'failed') {
        set('cmi.core.lesson_status', 'incomplete');
      }
    } else {
      if (get('cmi.completion_status') !== 'completed') {
        set('cmi.completion_status', 'incomplete');
      }
      if (get('cmi.success_status') !== 'passed') set('cmi.success_status', 'unknown');
    }
    commit();
  }

  // One field judged: an interaction of its own.
  function judged(id, response, expected, correct) {
    if (!platform || !writing) return;
    var n = 'cmi.interactions.' + nextInteraction + '.';
    nextInteraction += 1;
    var version = platform.standard.version;
    // A 2004 answer that begins with "{" would be read as a delimiter.
    var text = version === '2004' && response.charAt(0) === '{' ? '{lang=ru}' + response
                                                               : response;
    var now = new Date();
    set(n + 'id', id);
    set(n + 'type', 'fill-in');
    set(n + names().time, version === '1.2' ? clockTime(now) : timestamp(now));
    set(n + 'correct_responses.0.pattern', expected);
    set(n + names().response, text);
    set(n + 'result', correct ? 'correct' : names().wrong);
  }

  // The score after a check; passed once "Готово" has been reached.
  function scored(right, outOf, passed) {
    if (!platform || !writing) return;
    var prefix = platform.standard.version === '1.2' ? 'cmi.core.score.' : 'cmi.score.';
    set(prefix + 'min', 0);
    set(prefix + 'max', outOf);
    set(prefix + 'raw', right);
    if (platform.standard.version === '2004') {
      set('cmi.score.scaled', Math.round(right / outOf * 10000) / 10000);
    }
    if (passed) {
      if (platform.standard.version === '1.2') {
        set('cmi.core.lesson_status', 'passed');
      } else {
        set('cmi.completion_status', 'completed');
        set('cmi.success_status', 'passed');
      }
    }
    commit();
  }

  // The program has ended: the session's time, a commit, and its end.
  function finish() {
    if (ended) return;
    ended = true;
    if (!platform) return;
    set(names().sessionTime, sessionTime(Date.now() - startedAt));
    commit();
    call('end', ['']);
    platform = null;
  }

  return { start: start, judged: judged, scored: scored, finish: finish };
})();
