// SPDX-License-Identifier: GPL-3.0-or-later
// The life of the page around the program (elements.js makes the elements,
// start.js shows what comes before): the program's WebAssembly started
// once compiled and the faces loaded, the page's scripts then held to
// their own hashes; the viewport and the user's zoom reported for the
// program's fit, and the line for an upright phone; the window shown and
// the program ended; the page left for good, or kept in the browser's
// back/forward cache and shown again as the pupil left it. The fit itself
// is the program's (platform/web/forms.cpp).

/* global Module, Lab, LabPlatform, LabStart, addRunDependency, removeRunDependency */

Object.assign(Lab, {
  // The viewport in CSS pixels, and how far the user has zoomed the page
  // since it opened (the device pixels per CSS pixel against those at the
  // start: a desktop browser's zoom changes them, a phone's pinch does not).
  viewport: function () {
    if (!Lab.startRatio) Lab.startRatio = window.devicePixelRatio || 1;
    return [document.documentElement.clientWidth || window.innerWidth,
            document.documentElement.clientHeight || window.innerHeight,
            (window.devicePixelRatio || 1) / Lab.startRatio];
  },

  // A phone held upright: one line under the window suggests turning it.
  turnHint: function (on, top) {
    var line = document.getElementById('lab-turn');
    if (!on) {
      if (line) line.parentNode.removeChild(line);
      return;
    }
    if (!line) {
      line = document.createElement('p');
      line.id = 'lab-turn';
      line.textContent = 'Поверните телефон горизонтально: окно работы станет крупнее.';
      document.body.appendChild(line);
    }
    line.style.top = top + 'px';
  },

  // Once the next frame is drawn (the first task after its animation
  // frame), the program does what it left for then.
  afterFrame: function () {
    requestAnimationFrame(function () {
      setTimeout(function () { Module._lab_frame_drawn(); }, 0);
    });
  },

  shown: function () {
    if (!document.getElementById('lab-first') && window.performance && performance.mark)
      performance.mark('lab-window-shown');
    LabStart.started();
    LabPlatform.start();
    window.labState = 'running';
  },

  // The program has ended: one line that says so and how to start again,
  // said to a screen reader too.
  ended: function () {
    var line = document.createElement('p');
    line.id = 'lab-ended';
    line.textContent = 'Работа окончена. Чтобы начать её снова, обновите страницу.';
    Lab.sayEnded(line);
    Lab.turnHint(false);
    LabPlatform.finish();
    window.labState = 'ended';
  },
});

// The program's WebAssembly, compiled while the page was read: instantiated
// once compiled. From then on the page's scripts are held to the policy
// made from their hashes (the page's "lab-script-policy"): nothing else
// runs, nothing is evaluated, and no more WebAssembly is compiled.
Module.instantiateWasm = function (imports, receive) {
  window.labProgram.then(function (module) {
    return WebAssembly.instantiate(module, imports);
  }).then(function (instance) {
    Lab.holdScripts();
    receive(instance);
  }, function (error) {
    LabStart.wasmFailed(error);
  });
  return {};
};

Lab.holdScripts = function () {
  var rule = document.querySelector('meta[name="lab-script-policy"]');
  if (!rule) return;
  var policy = document.createElement('meta');
  policy.httpEquiv = 'Content-Security-Policy';
  policy.content = rule.content;
  document.head.appendChild(policy);
};

// The faces are in the page; the program starts once the browser has them,
// so every text is measured in them.
Module.preRun = (Module.preRun || []).concat(function () {
  addRunDependency('lab-faces');
  var faces = window.labFaces || Promise.resolve();  // start.js loads them
  faces.then(function () {
    removeRunDependency('lab-faces');
  }, function () {
    removeRunDependency('lab-faces');
  });
});

window.addEventListener('resize', function () {
  if (Lab.windowElement) Module._lab_viewport_changed();
});
// A page left for good ends the program. A page the browser may keep and
// show again (its back/forward cache) goes on where the pupil left it when
// shown again; the learning platform's session is ended all the same, once,
// since the browser may also drop the page without a word.
// WebKit empties the fields that ask for no autocompletion when it shows a
// page from that cache: while the page is there, they do not ask.
window.addEventListener('pagehide', function (e) {
  if (!Lab.windowElement) return;
  if (e.persisted) {
    LabPlatform.finish();
    Lab.fields.forEach(function (state, el) { el.removeAttribute('autocomplete'); });
  } else {
    Module._lab_page_closing();
  }
});
window.addEventListener('pageshow', function (e) {
  if (!e.persisted) return;
  Lab.fields.forEach(function (state, el) {
    el.setAttribute('autocomplete', 'off');
    if (el.value !== state.text) el.value = state.text;
  });
});
