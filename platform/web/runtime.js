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
// The fields' typing rules: every character typed, composed or inserted
// (undo and redo, autofill and spelling fixes too) goes first through the
// program's key handler (Module._lab_key_press), which may change or
// discard it, and then the typing limit; a paste is cut to what the limit
// leaves; text the program sets is never cut.
//
// Around the window: the viewport and the user's zoom reported for the
// program's fit, the line for an upright phone, the fallbacks for browsers
// without fontBoundingBox* or "overflow: clip", and the page's life (left
// for good, or kept in the browser's back/forward cache and shown again).
// What the page shows before the program runs, or when it cannot, is
// start.js's.

/* global Module, LabPlatform, LabStart, UTF8ToString, addRunDependency, removeRunDependency */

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
      el.setAttribute('role', 'dialog');
      el.style.display = 'none';
      if (window.CSS && CSS.supports && CSS.supports('overflow', 'clip')) el.dataset.clip = '';
      else Lab.keepUnscrolled(el);
      Lab.windowElement = el;
      Lab.listenWindow(el);
      document.body.appendChild(el);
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
    } else if (kind === 'speed' || kind === 'image') {
      // Never takes the focus; the second click of a double click is a
      // double click, not a click, so a double click is one click.
      el.addEventListener('click', function (e) {
        e.preventDefault();
        if (e.detail % 2 === 1 || e.detail === 0) Module._lab_click(id);
      });
    } else if (kind === 'edit') {
      Lab.listenField(el, id);
    }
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

  // The character a key types, as the old library's key events gave them:
  // Backspace 8 (127 with Ctrl), Enter 13, Esc 27, Ctrl+letter 1-26, a
  // printable key its character; 0 for keys that type nothing (arrows,
  // Delete, F-keys, ...).
  charOf: function (e) {
    if (e.isComposing) return 0;
    switch (e.key) {
      case 'Backspace': return e.ctrlKey ? 127 : 8;
      case 'Enter': return 13;
      case 'Escape': return 27;
    }
    if (e.ctrlKey && !e.altKey && !e.metaKey) {
      var m = /^Key([A-Z])$/.exec(e.code);
      if (m) return m[1].charCodeAt(0) - 64;
      return 0;
    }
    if (e.altKey || e.metaKey) return 0;
    var cp = e.key.codePointAt(0);
    if (cp !== undefined && String.fromCodePoint(cp) === e.key && cp >= 0x20) return cp;
    return 0;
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
      Lab.typeJudged(el, key);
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

  setValue: function (el, text, start, end) {
    el.value = text;
    Lab.fields.get(el).text = text;
    try { el.setSelectionRange(start, end); } catch (e) { /* not focused */ }
  },

  // Room left under the typing limit: the limit less the text that stays.
  room: function (el) {
    var limit = Number(el.dataset.limit || 0);
    if (limit <= 0) return Infinity;
    var kept = el.value.length - (el.selectionEnd - el.selectionStart);
    return Math.max(0, limit - kept);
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
  // then the limit; a paste is cut to the room the limit leaves (its first
  // line only, as a one-line field takes it).
  insert: function (el, id, text, pasted) {
    if (pasted) {
      text = text.split(/\r\n|\r|\n/)[0];
      var chars = Array.from(text);
      var room = Lab.room(el);
      if (chars.length > room) chars = chars.slice(0, room);
      Lab.replaceSelection(el, chars.join(''));
      return;
    }
    for (var ch of text) Lab.typeJudged(el, Module._lab_key_press(id, ch.codePointAt(0)));
  },

  // A character as the key handler left it: Backspace deletes, other
  // control characters and 0 type nothing, the rest is typed while the
  // limit leaves room.
  typeJudged: function (el, key) {
    if (key === 8) Lab.backspace(el);
    else if (key >= 0x20 && Lab.room(el) >= 1)
      Lab.replaceSelection(el, String.fromCodePoint(key));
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

  // The viewport in CSS pixels, and how far the user has zoomed the page
  // since it opened (the device pixels per CSS pixel against those at the
  // start: a desktop browser's zoom changes them, a phone's pinch does not).
  viewport: function () {
    if (!Lab.startRatio) Lab.startRatio = window.devicePixelRatio || 1;
    return [document.documentElement.clientWidth || window.innerWidth,
            document.documentElement.clientHeight || window.innerHeight,
            (window.devicePixelRatio || 1) / Lab.startRatio];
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

  // Once the next frame is drawn (the first task after its animation
  // frame), the program does what it left for then.
  afterFrame: function () {
    requestAnimationFrame(function () {
      setTimeout(function () { Module._lab_frame_drawn(); }, 0);
    });
  },

  shown: function () {
    LabStart.started();
    LabPlatform.start();
    window.labState = 'running';
  },

  // The program has ended: one line that says so and how to start again.
  ended: function () {
    var line = document.createElement('p');
    line.id = 'lab-ended';
    line.textContent = 'Работа окончена. Чтобы начать её снова, обновите страницу.';
    document.body.appendChild(line);
    Lab.turnHint(false);
    LabPlatform.finish();
    window.labState = 'ended';
  },
};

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
  var faces = window.labFaces ||
      Promise.all([document.fonts.load('24px "Lab Sans"', 'Аа'),
                   document.fonts.load('italic 19px "Lab Serif"', 'Аа')]);
  faces.then(function () {
    removeRunDependency('lab-faces');
  }, function () {
    removeRunDependency('lab-faces');
  });
});

// A press anywhere but on a field or a push button leaves the focus where
// it is, as a click on a window's background or a picture does on Windows.
document.addEventListener('mousedown', function (e) {
  var t = e.target;
  if (!(t instanceof HTMLInputElement) &&
      !(t instanceof HTMLButtonElement && t.tabIndex >= 0)) e.preventDefault();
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
