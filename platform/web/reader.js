// SPDX-License-Identifier: GPL-3.0-or-later
// What the page gives a screen reader besides each element's ARIA (set by
// accessibility.cpp): the polite live region, outside the window, that
// says the layer's message after each click and then the end line; and
// the keys of a check box (the switch) once a reader has put the focus
// on it, which the Tab walk never does. The
// words are the program's (platform/announcement.cpp); this only delivers
// them. Each message is a new element in the region, so a reader says a
// message again when a click changes the same things again (the same
// check made twice). The messages are hidden from sight; the end line is
// the page's visible last line.

/* global Lab, Module */

Object.assign(Lab, {
  // The region, made with the window and after it in the page, so that
  // it is there before its first message (a region that appears with its
  // text already in it is not said).
  makeSaid: function () {
    var region = document.getElementById('lab-said');
    if (region) return region;
    region = document.createElement('div');
    region.id = 'lab-said';
    region.setAttribute('role', 'status');
    region.setAttribute('aria-live', 'polite');
    document.body.appendChild(region);
    return region;
  },

  announce: function (text) {
    var region = Lab.makeSaid();
    region.textContent = '';
    var message = document.createElement('span');
    message.className = 'lab-message';
    message.textContent = text;
    region.appendChild(message);
  },

  // Space or Enter on a check box clicks it, as a reader's browse mode
  // expects of one. True when the key was the check box's.
  toggleKey: function (e) {
    var t = e.target;
    if (!t || !t.getAttribute || t.getAttribute('role') !== 'checkbox') return false;
    if (e.key !== ' ' && e.key !== 'Enter') return false;
    e.preventDefault();
    if (!e.repeat) Module._lab_click(Lab.idOf(t));
    return true;
  },

  // The end line, shown in the region in place of the last message.
  sayEnded: function (line) {
    var region = Lab.makeSaid();
    region.textContent = '';
    region.appendChild(line);
  },
});
