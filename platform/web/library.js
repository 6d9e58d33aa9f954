// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the program's C++ side makes into the page (declared in
// platform/web/page.h): each turns its arguments from the program's memory
// into JavaScript values and hands them to the page's side (elements.js and
// the scripts after it). Each call names the emscripten helpers it uses
// (its __deps), so that the link keeps them; so does one entry for the
// page's scripts that run before the program (fields.js).
/* global mergeInto, LibraryManager, Lab, LabPlatform, UTF8ToString, stringToNewUTF8, HEAPF64,
   HEAP32 */

// The emscripten helpers the calls use. stringToNewUTF8 (a text copied
// into the program's memory, which the caller frees) is a library function
// in Debian's emscripten (3.1.6) and later ones. UTF8ToString (a text read
// from it) is one only in later ones: 3.1.6 has it in its runtime, always
// there, and naming a library function it lacks fails the link; so it is
// named where the library has it.
var labCopiesText = ['$stringToNewUTF8'];
var labReadsText = LibraryManager.library.hasOwnProperty('$UTF8ToString') ? ['$UTF8ToString'] : [];

mergeInto(LibraryManager.library, {
  lab_page_make__deps: labReadsText,
  lab_page_make: function (id, parent, kind, before) {
    Lab.make(id, parent, UTF8ToString(kind), before);
  },
  lab_page_remove: function (id) { Lab.remove(id); },
  lab_page_bounds: function (id, l, t, w, h) { Lab.bounds(id, l, t, w, h); },
  lab_page_visible: function (id, on) { Lab.visible(id, on); },
  lab_page_font__deps: labReadsText,
  lab_page_font: function (id, family, pixels, italic, color) {
    Lab.font(id, UTF8ToString(family), pixels, italic, UTF8ToString(color));
  },
  lab_page_text__deps: labReadsText,
  lab_page_text: function (id, text) { Lab.text(id, UTF8ToString(text)); },
  lab_page_value__deps: labCopiesText,
  lab_page_value: function (id) { return stringToNewUTF8(Lab.value(id)); },
  lab_page_frame_face__deps: labReadsText,
  lab_page_frame_face: function (id, lineTop, captionLeft, captionPadding, captionHeight,
                                 background, shadow, highlight) {
    Lab.frameFace(id, {lineTop: lineTop, captionLeft: captionLeft,
      captionPadding: captionPadding, captionHeight: captionHeight,
      background: UTF8ToString(background), shadow: UTF8ToString(shadow),
      highlight: UTF8ToString(highlight)});
  },
  lab_page_background__deps: labReadsText,
  lab_page_background: function (id, color) {
    Lab.background(id, UTF8ToString(color));
  },
  lab_page_clear_lines: function (id) { Lab.clearLines(id); },
  lab_page_spoken__deps: labReadsText,
  lab_page_spoken: function (id, text) { Lab.spoken(id, UTF8ToString(text)); },
  lab_page_add_line__deps: labReadsText,
  lab_page_add_line: function (id, text, top, height, squeeze) {
    Lab.addLine(id, UTF8ToString(text), top, height, squeeze);
  },
  lab_page_picture: function (id, pixels, w, h) { Lab.picture(id, pixels, w, h); },
  lab_page_shape__deps: labReadsText,
  lab_page_shape: function (id, pen, filled) {
    Lab.shape(id, UTF8ToString(pen), filled);
  },
  lab_page_attr__deps: labReadsText,
  lab_page_attr: function (id, name, value) {
    Lab.attr(id, UTF8ToString(name), value ? UTF8ToString(value) : null);
  },
  lab_page_focus: function (id) { Lab.focus(id); },
  lab_page_select_all: function (id) { Lab.selectAll(id); },
  lab_page_focused: function () { return Lab.focused(); },
  lab_page_font_metrics__deps: labReadsText,
  lab_page_font_metrics: function (font, out) {
    var m = Lab.fontMetrics(UTF8ToString(font));
    HEAPF64[out >> 3] = m[0];
    HEAPF64[(out >> 3) + 1] = m[1];
  },
  lab_page_viewport: function (out) {
    var v = Lab.viewport();
    HEAP32[out >> 2] = v[0];
    HEAP32[(out >> 2) + 1] = v[1];
  },
  lab_page_zoom: function () { return Lab.viewport()[2]; },
  lab_page_turn_hint: function (on, top) { Lab.turnHint(!!on, top); },
  lab_page_place: function (scale, left, top) { Lab.place(scale, left, top); },
  lab_page_shown: function () { Lab.shown(); },
  lab_page_after_frame: function () { Lab.afterFrame(); },
  lab_page_built: function () { window.labBuilt = true; },
  lab_page_ended: function () { Lab.ended(); },
  lab_page_judged__deps: labReadsText,
  lab_page_judged: function (id, response, expected, correct) {
    LabPlatform.judged(UTF8ToString(id), UTF8ToString(response),
                       UTF8ToString(expected), !!correct);
  },
  lab_page_scored: function (right, outOf, passed) {
    LabPlatform.scored(right, outOf, !!passed);
  },
  lab_page_announce__deps: labReadsText,
  lab_page_announce: function (text) { Lab.announce(UTF8ToString(text)); },

  // The helpers fields.js calls (Lab.withText, Lab.fittingPaste): a script
  // that runs before the program names none itself, so this entry, never
  // called, names them, and the program's link includes it (CMakeLists.txt,
  // DEFAULT_LIBRARY_FUNCS_TO_INCLUDE).
  lab_page_script_helpers__deps: labCopiesText.concat(labReadsText),
  lab_page_script_helpers: function () {},
});
