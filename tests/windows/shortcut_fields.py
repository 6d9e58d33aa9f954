#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a Windows shortcut (.lnk, the Shell Link format) points at,
one "NAME=VALUE" line each: target (the local path its link information
holds), description, working_dir, arguments and icon (the icon location).
Fields the shortcut lacks print empty. Paths written
in the ANSI code page are read as Windows-1251, the Russian prefix's. For
the test of the MSI package; it reads no other kind of link.

Usage: shortcut_fields.py SHORTCUT.lnk
"""
import struct
import sys

HAS_ID_LIST = 0x1
HAS_LINK_INFO = 0x2
STRINGS = [(0x4, "description"), (0x8, "relative_path"), (0x10, "working_dir"),
           (0x20, "arguments"), (0x40, "icon")]
IS_UNICODE = 0x80
ANSI = "cp1251"


def c_string(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode(ANSI)


def local_path(data, at):
    header_size, = struct.unpack_from("<I", data, at + 4)
    flags, = struct.unpack_from("<I", data, at + 8)
    if not flags & 0x1:  # no local volume: a network path
        return ""
    if header_size >= 0x24:
        unicode_base, = struct.unpack_from("<I", data, at + 0x1C)
        return c_string(data, at + unicode_base, True)
    base, = struct.unpack_from("<I", data, at + 0x10)
    suffix, = struct.unpack_from("<I", data, at + 0x18)
    return c_string(data, at + base, False) + c_string(data, at + suffix, False)


def fields(data):
    assert struct.unpack_from("<I", data, 0)[0] == 0x4C, "not a shortcut"
    flags, = struct.unpack_from("<I", data, 20)
    found = {"target": ""}
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & HAS_LINK_INFO:
        found["target"] = local_path(data, at)
        at += struct.unpack_from("<I", data, at)[0]
    wide = bool(flags & IS_UNICODE)
    for bit, name in STRINGS:
        found[name] = ""
        if flags & bit:
            count, = struct.unpack_from("<H", data, at)
            size = count * (2 if wide else 1)
            raw = data[at + 2:at + 2 + size]
            found[name] = raw.decode("utf-16-le" if wide else ANSI).rstrip("\0")
            at += 2 + size
    return found


def main():
    with open(sys.argv[1], "rb") as f:
        found = fields(f.read())
    for name in ("target", "description", "working_dir", "arguments", "icon"):
        print(f"{name}={found[name]}")


if __name__ == "__main__":
    main()
