// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a file, read without a browser: ASCII alone (so no charset a
// server names can garble it) and at most 1.5 MiB; the program's icon as
// its favicon, inside it; its WebAssembly (packed with its script, with
// zlib's deflate) with a memory whose maximum is what the
// program needs with room, not gigabytes; and its security policy made from
// the hashes of the very scripts and styles it holds, with no eval and no
// inline code of any other kind allowed.
import { createHash } from 'node:crypto';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

import { runTest } from './checks.mjs';
import { labPage } from './harness.mjs';
import { kSourceDir } from './layout.mjs';

const kMaxBytes = 1.5 * 1024 * 1024;
const kMaxMemory = 256 * 1024 * 1024;  // a reservation every browser grants
const kPageBytes = 65536;

// The memory's limits (in bytes) from a WebAssembly module's memory or
// import section.
function memoryLimits(wasm) {
  let at = 8;
  const leb = () => {
    let value = 0, shift = 0, byte;
    do {
      byte = wasm[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  const limits = () => {
    const flags = leb();
    const min = leb();
    return { min: min * kPageBytes, max: flags & 1 ? leb() * kPageBytes : null };
  };
  while (at < wasm.length) {
    const id = wasm[at++];
    const size = leb();
    const end = at + size;
    if (id === 5) {
      leb();  // one memory
      return limits();
    }
    if (id === 2) {
      for (let n = leb(); n > 0; n--) {
        // The module's and the import's names (read before moving on).
        for (let name = 0; name < 2; name++) {
          const length = leb();
          at += length;
        }
        const kind = wasm[at++];
        if (kind === 2) return limits();
        if (kind === 0) leb();  // a function's type
        else if (kind === 1) { at++; limits(); }  // a table
        else at += 2;  // a global
      }
    }
    at = end;
  }
  return null;
}

function sha256(text) {
  return `'sha256-${createHash('sha256').update(text, 'ascii').digest('base64')}'`;
}

await runTest('page_file', async (checks) => {
  const bytes = readFileSync(labPage());
  checks.expect(bytes.every((b) => b < 0x80), 'the page is ASCII alone',
    `first other byte at ${bytes.findIndex((b) => b >= 0x80)}`);
  checks.expect(statSync(labPage()).size <= kMaxBytes,
    `the page is at most 1.5 MiB (${statSync(labPage()).size} bytes)`);
  const page = bytes.toString('ascii');

  const icon = /<link rel="icon" type="image\/png" href="data:image\/png;base64,([^"]+)">/.exec(page);
  checks.expect(icon && Buffer.from(icon[1], 'base64')
    .equals(readFileSync(join(kSourceDir, 'resources', 'pictures', 'icon.png'))),
  'the favicon is the program\'s icon, inside the page');

  const block = /<script type="application\/octet-stream" id="lab-program">([^<]+)<\/script>/.exec(page);
  // Packed with the program's script: its length in four bytes, the script, the WebAssembly.
  const program = inflateSync(Buffer.from(block[1], 'base64'));
  const memory = memoryLimits(program.subarray(4 + program.readUInt32BE(0)));
  checks.expect(memory && memory.max !== null && memory.max <= kMaxMemory && memory.max >= memory.min,
    'the WebAssembly memory has a maximum of at most 256 MiB', JSON.stringify(memory));

  // Every inline element the browser runs, and the policies' hashes.
  const elements = [...page.matchAll(/<(script|style)(\b[^>]*)>([\s\S]*?)<\/\1>/g)]
    .filter((m) => !/type=/.test(m[2]));
  const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(page)[1];
  const scriptPolicy = /<meta name="lab-script-policy" content="([^"]+)">/.exec(page)[1];
  const hashesIn = (text, directive) => {
    const m = new RegExp(`(?:^|;)\\s*${directive}([^;]*)`).exec(text);
    return m ? m[1].trim().split(/\s+/).sort() : null;
  };
  const made = (kind) => elements.filter((m) => m[1] === kind).map((m) => sha256(m[3])).sort();
  checks.equal(hashesIn(policy, 'style-src'), made('style'),
    'the styles allowed are the page\'s own, by their hashes');
  checks.equal(hashesIn(scriptPolicy, 'script-src'), made('script'),
    'the scripts allowed once the program is compiled are the page\'s own, by their hashes');
  checks.expect(!/unsafe-/.test(policy + scriptPolicy) && /connect-src 'none'/.test(policy),
    'no \'unsafe-…\' source in either policy, and no connection allowed',
    [policy, scriptPolicy]);
});
