// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script, run before anything else of it is read: it
// keeps the "Загрузка…" line until the program shows its window, and turns
// every way the start can fail into one Russian line that says what to do,
// in place of the window: no WebAssembly, a server's security policy that
// forbids it, a file cut short or altered, a script error, too little
// memory, a copy the browser saved ("Сохранить как"). It knows nothing of
// the program; the page's other scripts tell it how far they got
// (LabStart.fail, LabStart.started). Where scripts cannot run at all, the
// page's static line under "Загрузка…" says so by itself; this script, in
// the page's head, hides it before it is shown (the page's class
// lab-scripts).

var LabStart = (function () {
  var kLines = {
    'no-wasm': 'В этом браузере выключен WebAssembly, без которого работа не запускается. ' +
        'Откройте файл в другом браузере или попросите учителя разрешить WebAssembly ' +
        '(в Chrome и Edge: настройки сайтов, «Оптимизатор V8»).',
    'policy': 'Сайт, с которого открыта страница, запрещает ей запускать свою программу ' +
        '(WebAssembly). Откройте файл с компьютера или флешки либо попросите администратора ' +
        'сайта разрешить WebAssembly (\'wasm-unsafe-eval\').',
    'damaged': 'Файл работы повреждён или загружен не полностью. Скачайте или скопируйте ' +
        'исходный файл ещё раз и откройте его.',
    'error': 'Работа не запустилась из-за ошибки в браузере. Обновите страницу; если это не ' +
        'поможет, откройте файл в другом браузере.',
    'memory': 'Браузеру не хватило памяти, чтобы запустить работу. Закройте другие вкладки ' +
        'и обновите страницу.',
    'copy': 'Это копия страницы, сохранённая браузером («Сохранить как»): в ней работа не ' +
        'запускается. Откройте исходный файл работы.',
  };
  var failure = null;
  var running = false;
  var policyRefused = false;

  function line() {
    var el = document.getElementById('lab-start');
    if (!el) {
      el = document.createElement('p');
      el.id = 'lab-start';
      (document.body || document.documentElement).appendChild(el);
    }
    return el;
  }

  // The start has failed: the line says why, and what there is of a window
  // goes. A file cut short is said in place of the error it caused.
  function fail(kind, detail) {
    if (running || (failure && kind !== 'damaged' && kind !== 'copy')) return;
    if (kind === 'error' && policyRefused) kind = 'policy';
    failure = kind;
    window.labState = 'failed';
    window.labFailure = kind;
    removeWindow();
    var el = line();
    el.textContent = kLines[kind];
    el.setAttribute('role', 'alert');
    if (detail) console.error('the program could not start (' + kind + '): ' + detail);
  }

  // Why compiling or starting the WebAssembly failed.
  function wasmFailed(error) {
    var text = String(error && error.message ? error.message : error);
    if (policyRefused || /Content.Security.Policy|CSP|unsafe-eval|wasm-eval/i.test(text)) {
      fail('policy', text);
    } else if (error instanceof RangeError || /memory/i.test(text)) {
      fail('memory', text);
    } else if (error instanceof WebAssembly.CompileError) {
      fail('damaged', text);
    } else {
      fail('error', text);
    }
  }

  // What there is of a window: the program's, or a saved copy's, which
  // comes later in the file than this is found out.
  function removeWindow() {
    var shown = document.querySelectorAll('#lab-window, #lab-ended, #lab-turn');
    for (var i = 0; i < shown.length; i++) shown[i].parentNode.removeChild(shown[i]);
  }

  function started() {
    running = true;
    var el = document.getElementById('lab-start');
    if (el && !failure) el.parentNode.removeChild(el);
  }

  document.documentElement.className = 'lab-scripts';
  document.addEventListener('securitypolicyviolation', function (e) {
    if (/eval/.test(e.blockedURI || '') || /eval/.test(e.sample || '')) policyRefused = true;
  });
  // Errors of a script (not of an element's resource) before the window is
  // shown end the start.
  window.addEventListener('error', function (e) {
    if (e.target && e.target !== window) return;
    fail('error', e.message);
  });
  window.addEventListener('unhandledrejection', function (e) {
    fail('error', e.reason);
  });
  // Once the whole file is read, its last element is there.
  window.addEventListener('load', function () {
    if (!document.getElementById('lab-end')) fail('damaged', 'the file ends early');
    if (failure) removeWindow();
  });

  return { fail: fail, wasmFailed: wasmFailed, started: started };
})();
window.labState = 'starting';
