#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the web program into one page: the page's template with the
program's script, its WebAssembly as base64 in a data block the script
reads, and the two faces as base64 data in its @font-face rules. The page
needs nothing beside itself. It only fills the template's @...@ fields; it
neither builds nor checks.

Usage: make_page.py TEMPLATE SCRIPT WASM SANS_FACE SERIF_FACE TITLE OUT
"""
import base64
import sys


def face_fields(path):
    data = base64.b64encode(open(path, 'rb').read()).decode('ascii')
    if path.endswith('.woff2'):
        return data, 'font/woff2', 'woff2'
    return data, 'font/ttf', 'truetype'


def main():
    template, script, wasm, sans, serif, title, out = sys.argv[1:8]
    page = open(template, encoding='utf-8').read()
    sans_data, sans_type, sans_format = face_fields(sans)
    serif_data, serif_type, serif_format = face_fields(serif)
    code = open(script, encoding='utf-8').read()
    # The script sits inside <script>: a closing tag in it would end it.
    code = code.replace('</script', '<\\/script')
    fields = {
        '@TITLE@': title,
        '@WASM@': base64.b64encode(open(wasm, 'rb').read()).decode('ascii'),
        '@SANS@': sans_data, '@SANS_TYPE@': sans_type, '@SANS_FORMAT@': sans_format,
        '@SERIF@': serif_data, '@SERIF_TYPE@': serif_type,
        '@SERIF_FORMAT@': serif_format,
    }
    for field, value in fields.items():
        page = page.replace(field, value)
    # Last, so that nothing in the script is taken for a field.
    page = page.replace('@SCRIPT@', code)
    with open(out, 'w', encoding='utf-8', newline='\n') as f:
        f.write(page)


if __name__ == '__main__':
    main()
