// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own events and its place on the page (elements.js makes its
// element): Tab walking the tab order wherever the focus is, the keys the
// window's handler gets while the window has the focus, no dropping and no
// context menu but a field's; and the window at the fit scale the program
// chose (platform/web/forms.cpp), with its lines kept one screen pixel
// wide. Not here: the viewport and zoom the fit is made from
// (page_life.js), the controls' own keys (pointer.js, fields.js).

/* global Module, Lab */

Object.assign(Lab, {
  // The window itself: Tab walks the tab order wherever the focus is; other
  // keys reach the window's handler only while the window has the focus.
  listenWindow: function (el) {
    el.addEventListener('keydown', function (e) {
      if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        Module._lab_tab(Lab.idOf(document.activeElement), e.shiftKey ? 1 : 0);
        return;
      }
      if (Lab.toggleKey(e)) return;
      if (e.target !== el) return;
      var code = Lab.charOf(e);
      if (code === 0) return;
      e.preventDefault();
      Module._lab_window_key(code);
    }, true);
    el.addEventListener('dragover', function (e) { e.preventDefault(); });
    el.addEventListener('drop', function (e) { e.preventDefault(); });
    el.addEventListener('contextmenu', function (e) {
      if (!(e.target instanceof HTMLInputElement)) e.preventDefault();
    });
  },

  // The window at its fit scale, its corner at whole pixels so pictures
  // stay sharp.
  place: function (scale, left, top) {
    var s = Lab.windowElement.style;
    s.transform = scale === 1 ? 'none' : 'scale(' + scale + ')';
    s.left = left + 'px';
    s.top = top + 'px';
    Lab.windowElement.dataset.scale = String(scale);
    // Smaller than drawn, pictures are averaged rather than dropping pixels,
    // and one-pixel lines stay one screen pixel wide.
    if (scale < 1) Lab.windowElement.dataset.scaled = '';
    else delete Lab.windowElement.dataset.scaled;
    // (Whole CSS pixels: a line of exactly one screen pixel at a fraction
    // of a pixel's offset is dropped by Firefox.)
    s.setProperty('--lab-line', scale < 1 ? Math.ceil(1 / scale) + 'px' : '1px');
  },
});
