// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' clicks and the presses of the pointer (elements.js makes
// the elements): a push button's click and its Enter key, a speed button's
// and a picture's click through the program's click rule, and a press that
// leaves the focus where it is. A tap is a click to the browser, so touch
// needs nothing of its own. What a click does is the program's
// (platform/web/input.cpp); this only hands it over (Module._lab_*). Not
// here: the fields' typing (fields.js), the window's keys (window.js).

/* global Module, Lab */

Object.assign(Lab, {
  // Controls' own events. A key typed into a control goes to it alone.
  listen: function (el, kind, id) {
    switch (kind) {
      case 'button':
        el.addEventListener('click', function (e) {
          e.preventDefault();
          Module._lab_click(id);
        });
        el.addEventListener('keydown', function (e) {
          if (e.key === 'Tab') return;  // the window walks the tab order
          e.stopPropagation();
          if (e.key === 'Enter') {  // Enter clicks, as Space does
            e.preventDefault();
            if (!e.repeat) Module._lab_click(id);
          }
        });
        break;
      case 'speed':
        el.addEventListener('click', function (e) {
          e.preventDefault();
          Lab.click(id, e);
        });
        break;
      case 'edit':
        Lab.listenField(el, id);
        break;
    }
  },

  // A click of a speed button or a picture (neither takes the focus): the
  // program's click rule says whether the second click of a double click
  // (an even count) clicks again (click_rule.h). A screen reader's click
  // (count 0) is a click.
  click: function (id, e) {
    Module._lab_pointer_click(id, e.detail >= 2 && e.detail % 2 === 0 ? 1 : 0);
  },

});

// A click on a picture clicks it. One listener for the whole page, not one
// per picture: screen readers call every element with a click listener of
// its own "clickable", and of the pictures only the switch is (its role
// says so).
document.addEventListener('click', function (e) {
  var image = e.target && e.target.closest ? e.target.closest('.lab-image') : null;
  if (!image || !Lab.windowElement || !Lab.windowElement.contains(image)) return;
  e.preventDefault();
  Lab.click(Lab.records.get(image).id, e);
});

// A press anywhere but on a field or a push button leaves the focus where
// it is, as a click on a window's background or a picture does on Windows.
document.addEventListener('mousedown', function (e) {
  var t = e.target;
  if (!(t instanceof HTMLInputElement) &&
      !(t instanceof HTMLButtonElement && t.tabIndex >= 0)) e.preventDefault();
});
