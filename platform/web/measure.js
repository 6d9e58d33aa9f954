// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser measures for drawing a label's lines (peers.cpp): the
// font's ascent and descent as the browser draws the face, with the faces'
// own figures (the page's "lab-face-metrics") where the browser measures
// none, so each line's glyphs sit on the baseline the program set. It
// measures on a canvas of its own, never on the page's elements, and lays
// nothing out: the program sets the lines from the faces' own tables.

/* global Lab */

Object.assign(Lab, {
  measureContext: null,

  context: function (font) {
    if (!Lab.measureContext)
      Lab.measureContext = document.createElement('canvas').getContext('2d');
    Lab.measureContext.font = font;
    return Lab.measureContext;
  },

  // The font's ascent and descent in pixels: as the browser measures them,
  // or, where it does not (Firefox before 116, Chrome before 87), from the
  // face's own tables as the page carries them (its "lab-face-metrics", per
  // em), rounded up to whole pixels as Firefox rounds its own.
  fontMetrics: function (font) {
    var m = Lab.context(font).measureText('Hg');
    if (typeof m.fontBoundingBoxAscent === 'number' &&
        typeof m.fontBoundingBoxDescent === 'number') {
      return [m.fontBoundingBoxAscent, m.fontBoundingBoxDescent];
    }
    var size = parseFloat(/([\d.]+)px/.exec(font)[1]);
    var face = Lab.faceMetrics()[/"Lab Serif"/.test(font) ? 'Lab Serif' : 'Lab Sans'];
    return [Math.ceil(face[0] * size), Math.ceil(face[1] * size)];
  },

  faceMetrics: function () {
    if (!Lab.faces) {
      Lab.faces = {};
      var meta = document.querySelector('meta[name="lab-face-metrics"]');
      var rows = meta ? meta.content.split(';') : [];
      for (var i = 0; i < rows.length; i++) {
        var m = /^\s*(.*\S)\s+([\d.]+)\s+([\d.]+)\s*$/.exec(rows[i]);
        if (m) Lab.faces[m[1]] = [Number(m[2]), Number(m[3])];
      }
    }
    return Lab.faces;
  },

});
