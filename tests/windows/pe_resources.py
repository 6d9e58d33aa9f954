#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a Windows executable's resource section holds, one line per
resource: "TYPE NAME LANGUAGE SIZE" (numbers in decimal), then, for the
version record, "version FILEVERSION" and one "string KEY=VALUE" line per
string of its first string table. For the test of the delivered program.

Usage: pe_resources.py PROGRAM.exe
"""
import struct
import sys


def sections(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    assert data[pe:pe + 4] == b"PE\0\0", "not a PE file"
    count = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    table = pe + 24 + optional_size
    for i in range(count):
        at = table + 40 * i
        name = data[at:at + 8].rstrip(b"\0").decode()
        vsize, vaddr, rawsize, rawptr = struct.unpack_from("<IIII", data, at + 8)
        yield name, vaddr, rawptr, max(vsize, rawsize)


def resources(data):
    rsrc = next((s for s in sections(data) if s[0] == ".rsrc"), None)
    if rsrc is None:
        return []
    _, vaddr, rawptr, _ = rsrc
    base = rawptr

    def entries(offset):
        named, ids = struct.unpack_from("<HH", data, base + offset + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * i)
            if name & 0x80000000:
                at = base + (name & 0x7FFFFFFF)
                length = struct.unpack_from("<H", data, at)[0]
                name = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield name, target

    found = []
    for rtype, t in entries(0):
        for rname, n in entries(t & 0x7FFFFFFF):
            for lang, leaf in entries(n & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, base + leaf)
                start = rawptr + rva - vaddr
                found.append((rtype, rname, lang, data[start:start + size]))
    return found


def version_strings(blob):
    """The fixed file version and the strings of the first string table."""
    def block(at):
        length, value_length, kind = struct.unpack_from("<HHH", blob, at)
        end = blob.index(b"\0\0", at + 6)
        while (end - (at + 6)) % 2:
            end = blob.index(b"\0\0", end + 1)
        key = blob[at + 6:end].decode("utf-16-le")
        value_at = (end + 2 + 3) & ~3
        return length, value_length, kind, key, value_at

    length, value_length, _, key, value_at = block(0)
    assert key == "VS_VERSION_INFO", key
    signature, _, ms, ls = struct.unpack_from("<IIII", blob, value_at)
    assert signature == 0xFEEF04BD
    version = f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    strings = []
    child = (value_at + value_length + 3) & ~3
    while child < length:
        c_length, _, _, c_key, c_value = block(child)
        if c_key == "StringFileInfo":
            table_length, _, _, _, at = block(c_value)
            end_table = c_value + table_length
            while at < end_table:
                s_length, s_value_length, _, s_key, s_value = block(at)
                text = blob[s_value:s_value + 2 * s_value_length].decode("utf-16-le")
                strings.append((s_key, text.rstrip("\0")))
                at = (at + s_length + 3) & ~3
        child = (child + c_length + 3) & ~3
    return version, strings


def main():
    data = open(sys.argv[1], "rb").read()
    for rtype, rname, lang, blob in resources(data):
        print(rtype, rname, lang, len(blob))
        if rtype == 16:
            version, strings = version_strings(blob)
            print("version", version)
            for key, value in strings:
                print(f"string {key}={value}")
        if rtype == 24:
            print("manifest", " ".join(blob.decode("utf-8").split()))


main()
