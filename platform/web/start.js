// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script, run before anything else of it is read: it
// keeps the "Загрузка…" line until the program shows its window, and turns
// every way the start can fail into one Russian line that says what to do,
// in place of the window: no WebAssembly, a server's security policy that
// forbids it, a file cut short or altered, a script error, too little
// memory, a copy the browser saved ("Сохранить как"). Where the page
// carries the window as the program first shows it ("lab-first", made when
// the page was built), that is shown in place of the line while the
// program starts, and the program's own window takes its place once
// shown. It knows nothing of the program; the page's other scripts tell it
// how far they got (LabStart.fail, LabStart.started). Where scripts cannot
// run at all, the page's static line under "Загрузка…" says so by itself;
// this script, in the page's head, hides it before it is shown (the page's
// class lab-scripts).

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
  var clickedFirst = null;  // the data-name of a button clicked on lab-first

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
    el.hidden = false;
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
    var shown = document.querySelectorAll('#lab-window, #lab-first, #lab-ended, #lab-turn');
    for (var i = 0; i < shown.length; i++) shown[i].parentNode.removeChild(shown[i]);
  }

  // The program's window is shown: it takes the place of lab-first, in the
  // same frame. A button clicked on lab-first meanwhile is clicked on the
  // program's window, once the program is out of the call that showed it.
  function started() {
    running = true;
    var el = document.getElementById('lab-start');
    if (el && !failure) el.parentNode.removeChild(el);
    var first = document.getElementById('lab-first');
    if (first) first.parentNode.removeChild(first);
    document.removeEventListener('click', onFirstClick, true);
    if (clickedFirst) {
      var name = clickedFirst;
      setTimeout(function () {
        var button = document.querySelector('#lab-window button[data-name="' + name + '"]');
        if (button) button.click();
      }, 0);
    }
  }

  function onFirstClick(e) {
    var button = e.target && e.target.closest && e.target.closest('#lab-first button');
    if (button) clickedFirst = button.getAttribute('data-name');
  }

  // A data block's base64 text as bytes; none where it is not base64 any
  // more (base64 decoding skips white space itself).
  function bytesOf(text) {
    try {
      if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
      var chars = atob(text);
      var bytes = new Uint8Array(chars.length);
      for (var i = 0; i < chars.length; i++) bytes[i] = chars.charCodeAt(i);
      return bytes;
    } catch (e) {
      return new Uint8Array(0);
    }
  }

  // The window's faces, from the page's lab-face blocks, as FontFaces made
  // from their bytes: the browser has them at once, with no fetch of a
  // data: URL and no task of its own to decode them in, as @font-face
  // rules would take. Settles once both are loaded or refused.
  function loadFaces() {
    var blocks = document.querySelectorAll('script.lab-face');
    var loaded = [];
    for (var i = 0; i < blocks.length; i++) {
      var face = new FontFace(blocks[i].getAttribute('data-family'), bytesOf(blocks[i].textContent),
                              {style: blocks[i].getAttribute('data-style')});
      document.fonts.add(face);
      loaded.push(face.load());
    }
    return Promise.all(loaded);
  }

  // Run where lab-first ends in the page: the faces start loading, and
  // lab-first is put where the program puts its window at scale 1, centred
  // in the viewport on whole pixels (platform/window_fit.cpp), and shown
  // in place of the "Загрузка…" line once its faces and pictures are ready.
  // Where the window does not fit the viewport whole, the program shows it
  // smaller, and the page waits for it on the line. window.labFirstDrawn
  // settles once lab-first has been drawn (or is not shown): the program
  // starts only then, so the frame that shows it is not held up by it.
  function showFirst() {
    window.labFaces = loadFaces();
    var first = document.getElementById('lab-first');
    var width = first ? Number(first.getAttribute('data-width')) : 0;
    var height = first ? Number(first.getAttribute('data-height')) : 0;
    // The viewport as the program will take it (page_life.js), read once
    // the faces and pictures are ready: reading it while the page is still
    // being read would lay the page out in faces not yet loaded, and
    // Firefox may then count scrollbars it does not show in the end.
    var place = function () {
      var root = document.documentElement;
      var room = [root.clientWidth || window.innerWidth, root.clientHeight || window.innerHeight];
      if (failure || room[0] < width || room[1] < height) return false;
      first.style.left = Math.floor((room[0] - width) / 2) + 'px';
      first.style.top = Math.floor((room[1] - height) / 2) + 'px';
      return true;
    };
    // A viewport plainly too small for it is known at once: the program then
    // starts at once. (A media query asks for the viewport's size without
    // laying the page out, which reading it would do, in faces not loaded.)
    var fits = !window.matchMedia ||
        window.matchMedia('(min-width: ' + width + 'px) and (min-height: ' + height + 'px)').matches;
    if (!first || failure || !fits) {
      if (first) first.parentNode.removeChild(first);
      window.labFirstDrawn = Promise.resolve();
      return;
    }
    var waiting = line();
    waiting.hidden = true;
    document.addEventListener('click', onFirstClick, true);
    var ready = [window.labFaces];
    // The pictures once loaded (their data is in the page); they decode
    // as the frame is drawn (decoding="sync"). Waiting for decode() would
    // wait for frames besides.
    var pictures = first.getElementsByTagName('img');
    for (var i = 0; i < pictures.length; i++) {
      if (!pictures[i].complete) {
        ready.push(new Promise(function (resolve) {
          pictures[i].addEventListener('load', resolve);
          pictures[i].addEventListener('error', resolve);
        }));
      }
    }
    var done = function () {
      if (!first.parentNode) return;
      if (!place()) {
        first.parentNode.removeChild(first);
        waiting.hidden = false;
        return;
      }
      first.style.visibility = 'visible';
      if (window.performance && performance.mark) performance.mark('lab-window-shown');
      // Drawn once the next frame is; a tab in the background draws no
      // frames, and there the program starts after a moment all the same.
      return new Promise(function (resolve) {
        requestAnimationFrame(function () { setTimeout(resolve, 0); });
        setTimeout(resolve, 100);
      });
    };
    window.labFirstDrawn = Promise.all(ready).then(done, done);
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

  return { fail: fail, wasmFailed: wasmFailed, started: started, showFirst: showFirst,
           bytesOf: bytesOf };
})();
window.labState = 'starting';
