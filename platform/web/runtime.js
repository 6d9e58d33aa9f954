// SPDX-License-Identifier: GPL-3.0-or-later
// The browser side of the web backend, run before the program starts: the
// page's elements for the window and its controls, the browser events that
// reach them, and what the browser measures. The program decides; this file
// only shows what it is told and hands the pupil's input back through the
// program's exported calls (Module._lab_*). Each windowed control is the
// browser's own element (fields are <input>, buttons <button>), so editing,
// caret, selection, clipboard, input methods, touch keyboards and screen
// readers work as the browser makes them work; graphic controls are
// elements of their own drawn from the program's settings.
//
// The fields' typing is fields.js's; what is said to a screen reader
// beside the elements' ARIA is reader.js's; the page's life around the program
// (its start, the viewport and zoom, the window shown and ended, the
// back/forward cache) is page_life.js's; what the page shows before the
// program runs, or when it cannot, is start.js's. Here: the elements, the
// controls' and the window's events, what the browser measures (with the
// faces' own ascent and descent where it measures none), the window's
// place and scale, and clipping where "overflow: clip" is missing.

/* global Module, HEAPU32 */

var Lab = {
  elements: [],  // by the program's element number
  windowElement: null,
  // Per field: its text as last seen, and where a composition started.
  fields: new Map(),
  measureContext: null,

  // Kinds, as the program numbers them.
  kinds: ['window', 'frame', 'button', 'speed', 'label', 'edit', 'image', 'shape'],
  kindNames: ['TForm', 'TGroupBox', 'TButton', 'TSpeedButton', 'TLabel', 'TEdit',
              'TImage', 'TShape'],

  make: function (id, parent, kind, before) {
    var k = Lab.kinds[kind];
    var el;
    if (k === 'window') {
      el = document.createElement('div');
      el.id = 'lab-window';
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
      if (k === 'button' || k === 'speed') {
        el = document.createElement('button');
        el.type = 'button';
        if (k === 'speed') el.tabIndex = -1;
      } else if (k === 'edit') {
        el = document.createElement('input');
        el.type = 'text';
        el.setAttribute('inputmode', 'decimal');
        el.setAttribute('autocomplete', 'off');
        el.setAttribute('autocorrect', 'off');
        el.setAttribute('autocapitalize', 'off');
        el.spellcheck = false;
        Lab.fields.set(el, {text: '', composing: null});
      } else {
        el = document.createElement('div');
      }
      el.className = 'lab-' + k;
      Lab.listen(el, k, id);
      var host = Lab.elements[parent];
      var next = before ? Lab.elements[before] : null;
      if (next) host.insertBefore(el, next);
      else host.appendChild(el);
    }
    el.dataset.kind = Lab.kindNames[kind];
    if (k === 'frame') {
      // The frame's border and caption, then its content, clipped to it.
      var border = document.createElement('div');
      border.className = 'lab-frame-border';
      border.setAttribute('aria-hidden', 'true');
      var caption = document.createElement('span');
      caption.className = 'lab-frame-caption';
      caption.setAttribute('aria-hidden', 'true');
      el.appendChild(border);
      el.appendChild(caption);
      el.labBorder = border;
      el.labCaption = caption;
    } else if (k === 'label') {
      var lines = document.createElement('div');
      lines.setAttribute('aria-hidden', 'true');
      var spoken = document.createElement('span');
      spoken.className = 'lab-spoken';
      el.appendChild(lines);
      el.appendChild(spoken);
      el.labLines = lines;
      el.labSpoken = spoken;
    } else if (k === 'image') {
      var canvas = document.createElement('canvas');
      canvas.setAttribute('aria-hidden', 'true');
      canvas.width = 0;
      canvas.height = 0;
      el.appendChild(canvas);
      el.labCanvas = canvas;
    }
    el.labId = id;
    Lab.elements[id] = el;
  },

  remove: function (id) {
    var el = Lab.elements[id];
    if (!el) return;
    if (el.parentNode) el.parentNode.removeChild(el);
    Lab.fields.delete(el);
    Lab.elements[id] = null;
    if (el === Lab.windowElement) Lab.windowElement = null;
  },

  // The program's number of an element, or of the nearest element around
  // it that is a control's; 0 for none.
  idOf: function (el) {
    for (; el; el = el.parentNode) {
      if (el.labId) return el.labId;
    }
    return 0;
  },

  // Controls' own events. A key typed into a control goes to it alone.
  listen: function (el, kind, id) {
    if (kind === 'button') {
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
    } else if (kind === 'speed') {
      el.addEventListener('click', function (e) {
        e.preventDefault();
        Lab.click(id, e);
      });
    } else if (kind === 'edit') {
      Lab.listenField(el, id);
    }
  },

  // A click of a speed button or a picture (neither takes the focus): the
  // program's click rule says whether the second click of a double click
  // (an even count) clicks again (click_rule.h). A screen reader's click
  // (count 0) is a click.
  click: function (id, e) {
    Module._lab_pointer_click(id, e.detail >= 2 && e.detail % 2 === 0 ? 1 : 0);
  },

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
    if (el.labCaption) {
      el.labCaption.textContent = text;
      el.labCaption.style.display = text ? '' : 'none';
    } else if (el instanceof HTMLInputElement) {
      Lab.setValue(el, text, text.length, text.length);
    } else if (el === Lab.windowElement) {
      document.title = text;
    } else if (!el.labLines) {
      el.textContent = text;
    }
  },

  value: function (id) {
    return Lab.elements[id].value;
  },

  // A frame's border line at half its caption's height, in the frame's
  // colour behind the caption.
  frameCaption: function (id, lineY, captionHeight, background) {
    var el = Lab.elements[id];
    el.labBorder.style.top = lineY + 'px';
    el.labCaption.style.height = captionHeight + 'px';
    el.labCaption.style.lineHeight = captionHeight + 'px';
    el.labCaption.style.background = background;
    el.style.background = background;
  },

  background: function (id, color) {
    Lab.elements[id].style.background = color;
  },

  // A label's lines: each at its own top, its baseline on the line's
  // ascent; a line that fits only through the wrap allowance is condensed.
  clearLines: function (id) {
    Lab.elements[id].labLines.textContent = '';
  },

  // What a screen reader reads of a label: its text as one line.
  spoken: function (id, text) {
    Lab.elements[id].labSpoken.textContent = text;
  },

  addLine: function (id, text, top, height, squeeze) {
    var el = Lab.elements[id];
    var line = document.createElement('div');
    line.className = 'lab-line';
    line.textContent = text;
    line.style.top = top + 'px';
    line.style.lineHeight = height + 'px';
    line.style.height = height + 'px';
    if (squeeze < 1) line.style.transform = 'scaleX(' + squeeze + ')';
    el.labLines.appendChild(line);
  },

  // A picture's pixels (0xAARRGGBB words) shown unscaled at the image's
  // top-left corner, clipped to the image.
  picture: function (id, pixels, width, height) {
    var canvas = Lab.elements[id].labCanvas;
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (!width || !height) return;
    // Each 0xAARRGGBB word, low byte first (blue, green, red, alpha), has
    // its red and blue swapped into the canvas's byte order.
    var data = new ImageData(width, height);
    var out = new Uint32Array(data.data.buffer);
    var words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    for (var i = 0; i < words.length; i++) {
      var w = words[i];
      out[i] = (w & 0xFF00FF00) | ((w >>> 16) & 0xFF) | ((w & 0xFF) << 16);
    }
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

  // What the browser measures, in the faces it was given.
  context: function (font) {
    if (!Lab.measureContext)
      Lab.measureContext = document.createElement('canvas').getContext('2d');
    Lab.measureContext.font = font;
    return Lab.measureContext;
  },

  measure: function (font, text) {
    return Lab.context(font).measureText(text).width;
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
};

// A click on a picture clicks it. One listener for the whole page, not one
// per picture: screen readers call every element with a click listener of
// its own "clickable", and of the pictures only the switch is (its role
// says so).
document.addEventListener('click', function (e) {
  var image = e.target && e.target.closest ? e.target.closest('.lab-image') : null;
  if (!image || !Lab.windowElement || !Lab.windowElement.contains(image)) return;
  e.preventDefault();
  Lab.click(image.labId, e);
});

// A press anywhere but on a field or a push button leaves the focus where
// it is, as a click on a window's background or a picture does on Windows.
document.addEventListener('mousedown', function (e) {
  var t = e.target;
  if (!(t instanceof HTMLInputElement) &&
      !(t instanceof HTMLButtonElement && t.tabIndex >= 0)) e.preventDefault();
});
