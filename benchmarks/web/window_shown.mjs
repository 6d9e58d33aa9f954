// SPDX-License-Identifier: GPL-3.0-or-later
// Page-side code for the web benchmarks, run before the page's own scripts
// (as the text `pageScript` makes): calls `then` once, the moment the page
// says its window is shown — its "lab-window-shown" mark, or, for an
// earlier build that sets no mark, the program saying it runs.
export function whenWindowShown(then) {
  let done = false;
  const shown = () => {
    if (done) return;
    done = true;
    then();
  };
  const mark = performance.mark.bind(performance);
  performance.mark = function (name, ...rest) {
    if (name === 'lab-window-shown') shown();
    return mark(name, ...rest);
  };
  let state;
  Object.defineProperty(window, 'labState', {
    configurable: true,
    get: () => state,
    set: (v) => {
      state = v;
      if (v === 'running') shown();
    },
  });
}

// The text to hand to evaluateOnNewDocument: `setUp` run first, then
// `then` (a function of no arguments, as text or a function) once shown.
export function pageScript(then, setUp = () => {}) {
  return `(${setUp})();\n(${whenWindowShown})(${then});`;
}
