// SPDX-License-Identifier: GPL-3.0-or-later
// The fields' side of the page (elements.js makes the elements): the
// character a key types, and how text gets into an <input>. Every
// character typed, composed or inserted, and whatever the browser puts in
// by itself (undo and redo, autofill, a spelling fix, an insertion that
// could not be cancelled), goes first through the program's key handler
// (Module._lab_key_press), which may change or discard it, and then the
// typing limit; a paste is cut to what the limit leaves; only deleting
// stands as the browser did it. Text the program sets is never cut. It
// judges nothing itself: the filter is the program's. A field the Tab
// walk reaches has its whole text selected (the walk is the program's,
// input.cpp).

/* global Module, Lab, stringToNewUTF8, UTF8ToString */

Object.assign(Lab, {
  // The character a key types, by the program's rule (typed_key.h): 0 for
  // keys that type nothing, and while an input method composes.
  charOf: function (e) {
    if (e.isComposing) return 0;
    return Lab.withText(e.key || '', function (key) {
      return Lab.withText(e.code || '', function (code) {
        return Module._lab_typed_key(key, code, e.ctrlKey ? 1 : 0,
                                     e.altKey || e.metaKey ? 1 : 0);
      });
    });
  },

  listenField: function (el, id) {
    var state = Lab.fields.get(el);
    el.addEventListener('keydown', function (e) {
      if (e.key === 'Tab') return;
      e.stopPropagation();
      if (e.isComposing || e.keyCode === 229) return;
      var code = Lab.charOf(e);
      // Printable characters come with beforeinput, where they are judged.
      if (code === 0 || (code >= 0x20 && code !== 127)) return;
      var key = Module._lab_key_press(id, code);
      if (key === code && (code === 8 || code === 1 || code === 3 || code === 22 ||
                           code === 24 || code === 26)) {
        // The field's own command: Backspace, select all, copy, paste, cut,
        // undo, done by the browser (a paste is cut to the limit below).
        return;
      }
      e.preventDefault();
      Lab.typeJudged(el, id, key);
    });
    el.addEventListener('beforeinput', function (e) {
      var type = e.inputType || '';
      if (type === 'insertCompositionText') return;  // judged when it ends
      if (type.indexOf('insert') !== 0) return;       // deleting, undo: see 'input'
      if (!e.cancelable) return;                      // judged by 'input'
      e.preventDefault();
      if (type === 'insertFromDrop') return;
      if (type === 'insertFromPaste' || type === 'insertFromPasteAsQuotation') {
        var pasted = e.dataTransfer ? e.dataTransfer.getData('text/plain') : (e.data || '');
        Lab.insert(el, id, pasted, true);
      } else if (type === 'insertLineBreak' || type === 'insertParagraph') {
        // Enter: handled as a key.
      } else {
        Lab.insert(el, id, e.data || '', false);
      }
    });
    el.addEventListener('compositionstart', function () {
      state.composing = {text: el.value, start: el.selectionStart, end: el.selectionEnd};
    });
    el.addEventListener('compositionend', function (e) {
      var before = state.composing;
      state.composing = null;
      if (!before) return;
      Lab.setValue(el, before.text, before.start, before.end);
      Lab.insert(el, id, e.data || '', false);
    });
    // Changes the browser made without asking (an insertion that could not
    // be cancelled, undo and redo, autofill, a spelling fix): taken back,
    // and what they inserted typed in turn, through the key handler and
    // the limit. Only deleting stands as the browser did it.
    el.addEventListener('input', function (e) {
      if (state.composing || el.value === state.text) return;
      var type = e.inputType || '';
      if (type.indexOf('delete') === 0) {
        state.text = el.value;
        return;
      }
      var now = el.value, was = state.text;
      var head = 0;
      while (head < now.length && head < was.length && now[head] === was[head]) head++;
      var tail = 0;
      while (tail < now.length - head && tail < was.length - head &&
             now[now.length - 1 - tail] === was[was.length - 1 - tail]) tail++;
      var inserted = now.slice(head, now.length - tail);
      Lab.setValue(el, was, head, was.length - tail);
      Lab.insert(el, id, inserted, type === 'insertFromPaste');
    });
    el.addEventListener('drop', function (e) { e.preventDefault(); });
  },

  selectAll: function (id) {
    var el = Lab.elements[id];
    if (el) el.setSelectionRange(0, el.value.length);
  },

  setValue: function (el, text, start, end) {
    el.value = text;
    Lab.fields.get(el).text = text;
    try { el.setSelectionRange(start, end); } catch (e) { /* not focused */ }
  },

  // The text a typed character or a paste leaves standing: the field's
  // less its selection.
  kept: function (el) {
    return el.value.slice(0, el.selectionStart) + el.value.slice(el.selectionEnd);
  },

  // Calls into the program with a text, as UTF-8 in its memory. (The
  // emscripten helpers used here are kept by library.js's lab_page_script_helpers.)
  withText: function (text, use) {
    var at = stringToNewUTF8(text);
    try { return use(at); } finally { Module._free(at); }
  },

  // The room the typing limit leaves, counted by the program in
  // characters (typing_limit.h).
  room: function (el, id) {
    return Lab.withText(Lab.kept(el), function (kept) {
      return Module._lab_typing_room(id, kept);
    });
  },

  // What of a paste the field takes: its first line, cut by the program
  // to the room the limit leaves, never inside a character.
  fittingPaste: function (el, id, text) {
    return Lab.withText(Lab.kept(el), function (kept) {
      return Lab.withText(text, function (pasted) {
        var at = Module._lab_fitting_paste(id, kept, pasted);
        var fitting = UTF8ToString(at);
        Module._free(at);
        return fitting;
      });
    });
  },

  replaceSelection: function (el, text) {
    var s = el.selectionStart, e = el.selectionEnd, v = el.value;
    Lab.setValue(el, v.slice(0, s) + text + v.slice(e), s + text.length, s + text.length);
  },

  backspace: function (el) {
    var s = el.selectionStart, e = el.selectionEnd;
    if (s === e && s > 0) s -= 1;
    el.setSelectionRange(s, e);
    Lab.replaceSelection(el, '');
  },

  // Typed text goes in one character at a time through the key handler,
  // then the limit; a paste is cut to what the limit leaves.
  insert: function (el, id, text, pasted) {
    if (pasted) {
      Lab.replaceSelection(el, Lab.fittingPaste(el, id, text));
      return;
    }
    for (var ch of text) Lab.typeJudged(el, id, Module._lab_key_press(id, ch.codePointAt(0)));
  },

  // A character as the key handler left it: Backspace deletes, other
  // control characters and 0 type nothing, the rest is typed while the
  // limit leaves room.
  typeJudged: function (el, id, key) {
    if (key === 8) Lab.backspace(el);
    else if (key >= 0x20 && Lab.room(el, id) >= 1)
      Lab.replaceSelection(el, String.fromCodePoint(key));
  },
});
