// SPDX-License-Identifier: GPL-3.0-or-later
// Older browsers' worlds, made in today's engines by taking away, before
// the page runs, what the older version lacks of what the page uses; each
// test runs in one when LAB_WORLD names it. Firefox also gets its own
// switch where it has one. Versions from MDN's browser-compat-data:
// - fontBoundingBoxAscent/Descent: Chrome 87, Firefox 116, Safari 11.1;
// - overflow: clip: Chrome 90, Firefox 81, Safari 16;
// - Uint8Array.fromBase64: Chrome 140, Firefox 133, Safari 18.2;
// - the beforeinput event: Chrome 60, Firefox 87, Safari 10.1;
// - DecompressionStream: Chrome 80, Firefox 113, Safari 16.4;
// - 'wasm-unsafe-eval': Chrome 97, Safari 16 (before it, they refuse
//   WebAssembly under any policy that holds scripts without 'unsafe-eval';
//   Firefox before 102 holds no WebAssembly to a policy).
const kNoFontBox = `
  delete TextMetrics.prototype.fontBoundingBoxAscent;
  delete TextMetrics.prototype.fontBoundingBoxDescent;`;
const kNoClip = `
  (function () {
    var supports = CSS.supports;
    CSS.supports = function (a, b) {
      var text = String(a) + ':' + String(b);
      if (/overflow/.test(text) && /clip/.test(text)) return false;
      return supports.apply(CSS, arguments);
    };
  })();`;
const kNoFromBase64 = `
  delete Uint8Array.fromBase64;`;
const kNoDecompressionStream = `
  delete window.DecompressionStream;`;
// WebAssembly refused once the page has a policy for its scripts.
const kNoWasmUnsafeEval = `
  (function () {
    function held() {
      return !!document.querySelector('meta[http-equiv="Content-Security-Policy" i][content*="script-src"]');
    }
    ['compile', 'instantiate'].forEach(function (name) {
      var call = WebAssembly[name];
      WebAssembly[name] = function () {
        if (held()) return Promise.reject(new WebAssembly.CompileError(
          "WebAssembly refused: 'unsafe-eval' is not an allowed source of script"));
        return call.apply(WebAssembly, arguments);
      };
    });
  })();`;
// The event still comes; a page in a browser without it never hears it.
const kNoBeforeInput = `
  (function () {
    var listen = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (type) {
      if (type === 'beforeinput') return;
      return listen.apply(this, arguments);
    };
    delete InputEvent.prototype.getTargetRanges;
  })();`;

export const kWorlds = {
  // ESR 115, the last Firefox for Windows 7, 8 and 8.1.
  firefox115: { script: kNoFontBox + kNoFromBase64,
    prefs: { 'dom.textMetrics.fontBoundingBox.enabled': false } },
  // iPadOS 15, the last for the iPad Air 2 and mini 4.
  safari15: { script: kNoClip + kNoFromBase64 + kNoWasmUnsafeEval + kNoDecompressionStream },
  chrome80: { script: kNoFontBox + kNoClip + kNoFromBase64 + kNoWasmUnsafeEval },
  // ESR 78, the oldest of the floor.
  firefox78: { script: kNoFontBox + kNoClip + kNoFromBase64 + kNoBeforeInput + kNoDecompressionStream,
    prefs: { 'dom.textMetrics.fontBoundingBox.enabled': false } },
};

// The world LAB_WORLD names, or null for today's.
export function labWorld() {
  const name = process.env.LAB_WORLD;
  if (!name) return null;
  if (!kWorlds[name]) throw new Error(`LAB_WORLD "${name}": one of ${Object.keys(kWorlds).join(', ')}`);
  return kWorlds[name];
}
