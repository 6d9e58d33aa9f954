#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the web program into one page: the page's template with its start
script, the program's script and its WebAssembly packed together with
zlib's deflate and as base64 in a data block the page's last script reads (with pako's inflate beside
it, for browsers that cannot unpack it themselves), the window as the
program first shows it (tools/web/first_window.mjs, where asked for), the
two faces as base64 in data blocks the start script makes FontFaces of
(and their ascent and descent, for browsers that do not measure them),
and the program's icon as the page's icon. The page needs nothing beside
itself.

The page is written in ASCII alone, every other character escaped (in HTML
as a character reference, in a script as a \\u escape, in a style as a CSS
escape), so that no charset a server names can garble it. Its security
policy is made from the hashes of its own scripts and styles: the styles,
the network and everything else locked in the page's head, the scripts
(the files' own, no eval of any kind) once the program is compiled
(page_life.js), since browsers before 'wasm-unsafe-eval' refuse WebAssembly
under any policy that refuses eval. It only fills the template's @...@
fields; it neither builds nor checks.

Usage: make_page.py TEMPLATE START SCRIPT WASM SANS_FACE SERIF_FACE ICON TITLE OUT
                    [--inflate PAKO_INFLATE_JS] [--first NODE]
"""
import argparse
import base64
import hashlib
import pathlib
import re
import struct
import subprocess
import tempfile
import zlib

FONTS_DIR = pathlib.Path(__file__).resolve().parents[2] / 'resources' / 'fonts'
FIRST_WINDOW = pathlib.Path(__file__).resolve().parent / 'first_window.mjs'


def face_data(path):
    return base64.b64encode(open(path, 'rb').read()).decode('ascii')


def face_metrics(name, ttf):
    """The face's ascent and descent per em, as browsers take them for its
    line box: its hhea table's (which Liberation's OS/2 win values equal),
    read from the full face the subset was cut from (cutting keeps them)."""
    data = open(FONTS_DIR / ttf, 'rb').read()
    tables = {}
    for i in range(struct.unpack('>H', data[4:6])[0]):
        tag, _, offset, _ = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
        tables[tag] = offset
    em = struct.unpack('>H', data[tables[b'head'] + 18:tables[b'head'] + 20])[0]
    ascent, descent = struct.unpack('>hh', data[tables[b'hhea'] + 4:tables[b'hhea'] + 8])
    return '%s %.6f %.6f' % (name, ascent / em, -descent / em)


def escape_script(text):
    def one(m):
        code = ord(m.group(0))
        if code > 0xFFFF:
            code -= 0x10000
            return '\\u%04x\\u%04x' % (0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF))
        return '\\u%04x' % code
    return re.sub(r'[^\x00-\x7f]', one, text)


def escape_style(text):
    return re.sub(r'[^\x00-\x7f]', lambda m: '\\%x ' % ord(m.group(0)), text)


def escape_html(text):
    return re.sub(r'[^\x00-\x7f]', lambda m: '&#x%x;' % ord(m.group(0)), text)


kElement = re.compile(r'(<(script|style)\b[^>]*>)(.*?)(</\2>)', re.S)


def to_ascii(page):
    out = []
    at = 0
    for m in kElement.finditer(page):
        out.append(escape_html(page[at:m.start()]))
        body = escape_script(m.group(3)) if m.group(2) == 'script' else escape_style(m.group(3))
        out.append(m.group(1) + body + m.group(4))
        at = m.end()
    out.append(escape_html(page[at:]))
    return ''.join(out)


def hashes(page, kind):
    """The CSP hash of each inline element of the kind that the browser
    runs (data blocks are not run)."""
    found = []
    for m in kElement.finditer(page):
        if m.group(2) != kind or 'type=' in m.group(1):
            continue
        digest = hashlib.sha256(m.group(3).encode('ascii')).digest()
        found.append("'sha256-%s'" % base64.b64encode(digest).decode('ascii'))
    return ' '.join(found)


def packed_program(script, wasm):
    """The program's script and WebAssembly in zlib's format, as small as
    zlib makes them: the script's length in four bytes (big-endian), the
    script in UTF-8, the WebAssembly."""
    code = open(script, 'rb').read()
    data = struct.pack('>I', len(code)) + code + open(wasm, 'rb').read()
    packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9)
    return base64.b64encode(packer.compress(data) + packer.flush()).decode('ascii')


def first_window(node, script, wasm, metrics):
    """The window as the program first shows it, run once in node."""
    with tempfile.TemporaryDirectory() as scratch:
        out = pathlib.Path(scratch) / 'first.html'
        subprocess.run([node, str(FIRST_WINDOW), script, wasm, metrics, str(out)], check=True)
        return out.read_text(encoding='utf-8')


def main():
    parser = argparse.ArgumentParser()
    for name in ('template', 'start', 'script', 'wasm', 'sans', 'serif', 'icon', 'title', 'out'):
        parser.add_argument(name)
    parser.add_argument('--inflate', help="pako's inflate script, for browsers that lack one")
    parser.add_argument('--first', metavar='NODE', help='make the first window with this node')
    args = parser.parse_args()
    template, start, script, wasm, sans, serif, icon, title, out = (
        args.template, args.start, args.script, args.wasm, args.sans, args.serif, args.icon,
        args.title, args.out)
    page = open(template, encoding='utf-8').read()
    # A script sits inside <script>: a closing tag in it would end it.
    def script_text(path):
        return open(path, encoding='utf-8').read().replace('</script', '<\\/script')
    metrics = '; '.join([face_metrics('Lab Sans', 'LiberationSans-Regular.ttf'),
                         face_metrics('Lab Serif', 'LiberationSerif-Italic.ttf')])
    fields = {
        '@TITLE@': title,
        '@ICON@': base64.b64encode(open(icon, 'rb').read()).decode('ascii'),
        '@FACE_METRICS@': metrics,
        '@WASM@': packed_program(script, wasm),
        '@SANS@': face_data(sans), '@SERIF@': face_data(serif),
        '@FIRST@': first_window(args.first, script, wasm, metrics) if args.first else '',
    }
    for field, value in fields.items():
        page = page.replace(field, value)
    # Last, so that nothing in the scripts is taken for a field.
    page = page.replace('@START@', script_text(start))
    page = page.replace('@INFLATE@', script_text(args.inflate) if args.inflate else '')
    page = to_ascii(page)
    # The policy goes in last: it holds the hashes of the finished elements.
    # (No default-src: it would hold the scripts to it too.)
    policy = ("connect-src 'none'; font-src data:; img-src data:; media-src 'none'; "
              "object-src 'none'; frame-src 'none'; child-src 'none'; worker-src 'none'; "
              "manifest-src 'none'; style-src %s; base-uri 'none'; form-action 'none'"
              % hashes(page, 'style'))
    page = page.replace('@POLICY@', policy)
    page = page.replace('@SCRIPT_POLICY@', "script-src %s" % hashes(page, 'script'))
    with open(out, 'w', encoding='ascii', newline='\n') as f:
        f.write(page)


if __name__ == '__main__':
    main()
