// SPDX-License-Identifier: GPL-3.0-or-later
// The window as Chromium gives it to a screen reader, read through the
// DevTools protocol (Accessibility.getFullAXTree) and written in the format
// of tests/data/accessible_tree.txt: "role | name | description", two
// spaces a level, from the window down. Only the roles that file uses are
// written (the browser's own wrappers and ignored nodes are skipped, their
// children lifted); the text that names a button, a check box, a text
// field or an image is part of that control, not a label of its own.
// Firefox has no such protocol through puppeteer; this is Chromium only.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { kSourceDir } from './layout.mjs';

export const kExpectedTree = join(kSourceDir, 'tests', 'data', 'accessible_tree.txt');

// The window is the page's main landmark where the native builds have a
// frame: the one role the backends must differ in.
const kRoleWords = {
  main: 'frame',
  group: 'panel',
  button: 'push button',
  StaticText: 'label',
  img: 'image',
  image: 'image',
  checkbox: 'check box',
  textbox: 'text',
};
// Controls whose text is their own name.
const kNamedByText = new Set(['button', 'checkbox', 'textbox', 'img', 'image']);

function line(depth, role, name, description) {
  return `${'  '.repeat(depth)}${role} | ${name}${description ? ` | ${description}` : ''}`;
}

async function fullTree(page) {
  const cdp = await page.createCDPSession();
  try {
    await cdp.send('Accessibility.enable');
    return (await cdp.send('Accessibility.getFullAXTree')).nodes;
  } finally {
    await cdp.detach();
  }
}

// The checked state a screen reader hears of the check box of that name:
// 'true', 'false', or null when there is no such check box.
export async function checkedState(page, name) {
  const node = (await fullTree(page)).find((n) => !n.ignored && n.role && n.role.value === 'checkbox'
    && n.name && n.name.value === name);
  if (!node) return null;
  const checked = (node.properties || []).find((p) => p.name === 'checked');
  return checked ? String(checked.value.value) : 'false';
}

// The tree's lines, the window at depth 0.
export async function accessibleTree(page) {
  const nodes = await fullTree(page);
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const value = (v) => (v && v.value !== undefined ? String(v.value) : '');
  const out = [];
  const walk = (node, depth, inControl) => {
    const role = value(node.role);
    let childDepth = depth;
    let childInControl = inControl;
    const word = kRoleWords[role];
    const kept = !node.ignored && word && !(role === 'StaticText' && inControl);
    if (kept) {
      out.push(line(depth, word, value(node.name), value(node.description)));
      childDepth = depth + 1;
    }
    if (!node.ignored && kNamedByText.has(role)) childInControl = true;
    if (role === 'StaticText') return;  // its inline text boxes
    for (const id of node.childIds || []) {
      const child = byId.get(id);
      if (child) walk(child, childDepth, childInControl);
    }
  };
  const window = nodes.find((n) => !n.ignored && value(n.role) === 'main');
  if (!window) return [];
  walk(window, 0, false);
  return out;
}

// The expected file's parts, as lines starting with # part them: the window
// at the start, each other page as its button shows it, the task page with
// the switch closed.
export function expectedTreeSections(file = kExpectedTree) {
  const parts = [[]];
  for (const l of readFileSync(file, 'utf8').split('\n')) {
    if (l === '') continue;
    if (!l.startsWith('#')) parts[parts.length - 1].push(l);
    else if (parts[parts.length - 1].length) parts.push([]);
  }
  return parts;
}

// The subtree that starts at the first line equal to `head` (indentation
// included), up to the next line at its depth or above.
export function subtree(lines, head) {
  const start = lines.indexOf(head);
  if (start < 0) return [];
  const depth = head.length - head.trimStart().length;
  let end = start + 1;
  while (end < lines.length && lines[end].length - lines[end].trimStart().length > depth) ++end;
  return lines.slice(start, end);
}

// The expected file by what each part is: the window at the start, each
// page (its panel's lines) by name as its button shows it, the title page
// as at the start, and the task page with the switch closed.
export function expectedTree(file = kExpectedTree) {
  const parts = expectedTreeSections(file);
  const atStart = parts[0];
  const pages = new Map(parts.slice(1, -1).map((p) => [p[0].replace(/^ *panel \| /, ''), p]));
  const title = atStart.find((l) => l.startsWith('  panel | '));
  pages.set(title.replace(/^ *panel \| /, ''), subtree(atStart, title));
  return { atStart, pages, closed: parts[parts.length - 1] };
}
