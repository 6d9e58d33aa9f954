// SPDX-License-Identifier: GPL-3.0-or-later
// The page's elements for the window and its controls, run before the
// program starts (the first of the page's scripts after start.js: it makes
// the Lab object the others add to). The program decides; this file only
// shows what it is told: each element made in its place, and its bounds,
// visibility, text, font, colours, a label's lines, a picture's pixels, a
// shape's pen and the ARIA the program gives. Each windowed control is the
// browser's own element (fields are <input>, buttons <button>), so editing,
// caret, selection, clipboard, input methods, touch keyboards and screen
// readers work as the browser makes them work; graphic controls are
// elements of their own drawn from the program's settings. What the page
// keeps of an element (its number, its inner parts) is kept beside it
// (Lab.records), never on the element itself. Also here: clipping where
// "overflow: clip" is missing.
//
// Not here: the controls' clicks and presses (pointer.js), the window's
// keys and its place at the fit scale (window.js), what the browser
// measures (measure.js), the fields' typing (fields.js), what is said to a
// screen reader beside the elements' ARIA (reader.js), the page's life
// around the program (page_life.js), what the page shows before the
// program runs (start.js).

/* global HEAPU8 */

var Lab = {
  elements: [],  // by the program's element number
  windowElement: null,
  // Per element, what the page keeps of it: {id, the program's number;
  // a frame's border and caption, a label's lines and spoken text, an
  // image's canvas}. Kept beside the elements, not on them, and gone with
  // an element the page no longer holds.
  records: new WeakMap(),
  // Per field: its text as last seen, and where a composition started. A
  // Map, as the page walks every field when it is hidden and shown again
  // (page_life.js); a field leaves it as its element goes.
  fields: new Map(),

  // The control class of each kind of element, as the program names the
  // kinds (peers.cpp), for the element's data-kind.
  kindNames: {window: 'TForm', frame: 'TGroupBox', button: 'TButton', speed: 'TSpeedButton',
              label: 'TLabel', edit: 'TEdit', image: 'TImage', shape: 'TShape'},

  // A new element of a kind the program names ("window", "frame", "button",
  // "speed", "label", "edit", "image", "shape"), inside its parent's
  // before the element `before` (0: last).
  make: function (id, parent, kind, before) {
    var el;
    if (kind === 'window') {
      el = document.createElement('div');
      el.id = 'lab-window';
      el.className = 'lab-window';
      el.tabIndex = -1;
      el.setAttribute('role', 'main');
      el.style.display = 'none';
      if (window.CSS && CSS.supports && CSS.supports('overflow', 'clip')) el.dataset.clip = '';
      else Lab.keepUnscrolled(el);
      Lab.windowElement = el;
      Lab.listenWindow(el);
      document.body.appendChild(el);
      Lab.makeSaid();
    } else {
      el = Lab.controlElement(kind);
      el.className = 'lab-' + kind;
      Lab.listen(el, kind, id);
      var host = Lab.elements[parent];
      var next = before ? Lab.elements[before] : null;
      if (next) host.insertBefore(el, next);
      else host.appendChild(el);
    }
    el.dataset.kind = Lab.kindNames[kind];
    var record = {id: id};
    switch (kind) {
      case 'frame': {
        // The frame's border and caption, then its content, clipped to it.
        var border = document.createElement('div');
        border.className = 'lab-frame-border';
        border.setAttribute('aria-hidden', 'true');
        var caption = document.createElement('span');
        caption.className = 'lab-frame-caption';
        caption.setAttribute('aria-hidden', 'true');
        el.appendChild(border);
        el.appendChild(caption);
        record.border = border;
        record.caption = caption;
        break;
      }
      case 'label': {
        var lines = document.createElement('div');
        lines.setAttribute('aria-hidden', 'true');
        var spoken = document.createElement('span');
        spoken.className = 'lab-spoken';
        el.appendChild(lines);
        el.appendChild(spoken);
        record.lines = lines;
        record.spoken = spoken;
        break;
      }
      case 'image': {
        var canvas = document.createElement('canvas');
        canvas.setAttribute('aria-hidden', 'true');
        canvas.width = 0;
        canvas.height = 0;
        el.appendChild(canvas);
        record.canvas = canvas;
        break;
      }
    }
    Lab.records.set(el, record);
    Lab.elements[id] = el;
  },

  // A control's own element: the browser's button or text field where the
  // control is one, a <div> drawn from its settings where not.
  controlElement: function (kind) {
    var el;
    switch (kind) {
      case 'button':
      case 'speed':
        el = document.createElement('button');
        el.type = 'button';
        if (kind === 'speed') el.tabIndex = -1;
        return el;
      case 'edit':
        el = document.createElement('input');
        el.type = 'text';
        el.setAttribute('inputmode', 'decimal');
        el.setAttribute('autocomplete', 'off');
        el.setAttribute('autocorrect', 'off');
        el.setAttribute('autocapitalize', 'off');
        el.spellcheck = false;
        Lab.fields.set(el, {text: '', composing: null});
        return el;
      default:
        return document.createElement('div');
    }
  },

  remove: function (id) {
    var el = Lab.elements[id];
    if (!el) return;
    if (el.parentNode) el.parentNode.removeChild(el);
    Lab.fields.delete(el);
    Lab.elements[id] = null;
    if (el === Lab.windowElement) Lab.windowElement = null;
  },

  // What the page keeps of the element with this number.
  recordOf: function (id) {
    return Lab.records.get(Lab.elements[id]);
  },

  // The program's number of an element, or of the nearest element around
  // it that is a control's; 0 for none.
  idOf: function (el) {
    for (; el; el = el.parentNode) {
      var record = Lab.records.get(el);
      if (record) return record.id;
    }
    return 0;
  },

  // Settings the program gives.
  bounds: function (id, left, top, width, height) {
    var s = Lab.elements[id].style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
  },

  visible: function (id, on) {
    var el = Lab.elements[id];
    if (el === Lab.windowElement) el.style.display = on ? '' : 'none';
    else el.style.visibility = on ? '' : 'hidden';
  },

  font: function (id, family, pixels, italic, color) {
    var s = Lab.elements[id].style;
    s.fontFamily = family;
    s.fontSize = pixels + 'px';
    s.fontStyle = italic ? 'italic' : 'normal';
    s.color = color;
  },

  text: function (id, text) {
    var el = Lab.elements[id];
    var record = Lab.records.get(el);
    if (record.caption) {
      record.caption.textContent = text;
      record.caption.style.display = text ? '' : 'none';
    } else if (el instanceof HTMLInputElement) {
      Lab.setValue(el, text, text.length, text.length);
    } else if (el === Lab.windowElement) {
      document.title = text;
    } else if (!record.lines) {
      el.textContent = text;
    }
  },

  value: function (id) {
    return Lab.elements[id].value;
  },

  // A frame's face as the program places it (frame_face.h): the etched
  // line's top and colours, the caption's box (as wide as the text the
  // browser draws, with the program's room on either side), on the
  // frame's colour.
  frameFace: function (id, face) {
    var el = Lab.elements[id];
    var record = Lab.records.get(el);
    record.border.style.top = face.lineTop + 'px';
    record.border.style.borderColor = face.shadow;
    record.border.style.boxShadow = '1px 1px 0 ' + face.highlight + ', inset 1px 1px 0 ' +
      face.highlight;
    var c = record.caption.style;
    c.left = face.captionLeft + 'px';
    c.padding = '0 ' + face.captionPadding + 'px';
    c.height = face.captionHeight + 'px';
    c.lineHeight = face.captionHeight + 'px';
    c.background = face.background;
    el.style.background = face.background;
  },

  background: function (id, color) {
    Lab.elements[id].style.background = color;
  },

  // A label's lines: each at its own top, its baseline on the line's
  // ascent; a line that fits only through the wrap allowance is condensed.
  clearLines: function (id) {
    Lab.recordOf(id).lines.textContent = '';
  },

  // What a screen reader reads of a label: its text as one line.
  spoken: function (id, text) {
    Lab.recordOf(id).spoken.textContent = text;
  },

  addLine: function (id, text, top, height, squeeze) {
    var line = document.createElement('div');
    line.className = 'lab-line';
    line.textContent = text;
    line.style.top = top + 'px';
    line.style.lineHeight = height + 'px';
    line.style.height = height + 'px';
    if (squeeze < 1) line.style.transform = 'scaleX(' + squeeze + ')';
    Lab.recordOf(id).lines.appendChild(line);
  },

  // A picture's pixels (red, green, blue, alpha bytes) shown unscaled at
  // the image's top-left corner, clipped to the image.
  picture: function (id, pixels, width, height) {
    var canvas = Lab.recordOf(id).canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (!width || !height) return;
    var data = new ImageData(width, height);
    data.data.set(HEAPU8.subarray(pixels, pixels + width * height * 4));
    canvas.getContext('2d').putImageData(data, 0, 0);
  },

  shape: function (id, pen, filled) {
    var s = Lab.elements[id].style;
    s.border = 'var(--lab-line) solid ' + pen;
    s.background = filled ? '#ffffff' : 'transparent';
  },

  attr: function (id, name, value) {
    var el = Lab.elements[id];
    if (value === null) el.removeAttribute(name);
    else el.setAttribute(name, value);
  },

  focus: function (id) {
    var el = Lab.elements[id];
    if (el) el.focus({preventScroll: true});
  },

  focused: function () {
    return Lab.idOf(document.activeElement);
  },

  // Where the browser has no "overflow: clip", an element that clips its
  // content is "overflow: hidden", which the browser scrolls to show a
  // focused field or a found word: every such scroll is undone at once.
  keepUnscrolled: function (el) {
    el.addEventListener('scroll', function (e) {
      var t = e.target;
      if (t.scrollTop || t.scrollLeft) {
        t.scrollTop = 0;
        t.scrollLeft = 0;
      }
    }, true);
  },
};
