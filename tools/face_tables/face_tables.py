#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes platform/face_tables.cpp: the built-in faces' own metrics, read
from resources/fonts/LiberationSans-Regular.ttf and
LiberationSerif-Italic.ttf, for measuring texts without a toolkit
(platform/face_metrics.h).

For each face it writes the units per em, the ascent and descent of its
horizontal header (hhea; the OS/2 table's Windows ascent and descent are
the same numbers in both faces, and the script stops if they ever differ),
the OS/2 average advance, the advance of every character of CHARACTERS that
the face has, and the pair kerning among those characters as shapers apply
it to Latin and Cyrillic text: the pair-adjustment lookups of the GPOS
"kern" feature under the "cyrl" and "latn" scripts, which carry the same
pairs and values as the face's old "kern" table (checked here too).
The kerning is flattened to pairs of characters, so the program needs no
glyph numbers. It writes nothing else and fetches nothing; the same fonts
give the same bytes on every run.

Usage: face_tables.py [OUT_FILE]   (default: platform/face_tables.cpp)
It needs Debian's python3-fonttools; started by another python3 that lacks
it, it runs itself again under /usr/bin/python3.
"""

import os
import pathlib
import sys

DEBIAN_PYTHON = "/usr/bin/python3"
try:
    from fontTools.ttLib import TTFont
except ImportError:
    if os.path.realpath(sys.executable) == os.path.realpath(DEBIAN_PYTHON):
        raise
    os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, __file__, *sys.argv[1:]])

ROOT = pathlib.Path(__file__).resolve().parents[2]
FONTS_DIR = ROOT / "resources" / "fonts"
DEFAULT_OUT = ROOT / "platform" / "face_tables.cpp"

# Each face: its file, the C++ name of its table, family and style.
FACES = (
    ("LiberationSans-Regular.ttf", "kLiberationSansRegular", "Liberation Sans",
     "Regular"),
    ("LiberationSerif-Italic.ttf", "kLiberationSerifItalic", "Liberation Serif",
     "Italic"),
)

# The characters the window can show: printable ASCII, Latin-1, Cyrillic,
# the general punctuation (dashes, quotes, bullets, the ellipsis), and the
# signs a physics text may use.
CHARACTERS = sorted(
    set(range(0x20, 0x7F))
    | set(range(0xA0, 0x100))
    | set(range(0x400, 0x460))
    | set(range(0x2010, 0x2028))
    | {0x2030, 0x2039, 0x203A, 0x20AC, 0x2116, 0x2122}
    | {0x0394, 0x03A9, 0x03BC, 0x2212, 0x2248, 0x2260, 0x2264, 0x2265}
)

# The scripts whose kerning the window's texts get.
SCRIPTS = ("cyrl", "latn")


def kern_lookups(font):
    """The GPOS lookups of the "kern" feature for SCRIPTS' default language;
    the same list for each of them."""
    gpos = font["GPOS"].table
    found = None
    for record in gpos.ScriptList.ScriptRecord:
        if record.ScriptTag not in SCRIPTS:
            continue
        lang = record.Script.DefaultLangSys
        lookups = sorted(
            index
            for feature in lang.FeatureIndex
            if gpos.FeatureList.FeatureRecord[feature].FeatureTag == "kern"
            for index in gpos.FeatureList.FeatureRecord[feature].Feature.LookupListIndex)
        if found is not None and lookups != found:
            sys.exit(f"face_tables: {SCRIPTS} kern differently")
        found = lookups
    return [gpos.LookupList.Lookup[i] for i in found or []]


def class_of(class_def, glyph):
    return class_def.classDefs.get(glyph, 0) if class_def else 0


def pair_value(lookups, first, second):
    """The advance adjustment of `first` before `second`: each lookup's
    first subtable that covers the pair applies, lookups adding up."""
    total = 0
    for lookup in lookups:
        if lookup.LookupType != 2:
            continue
        for sub in lookup.SubTable:
            if first not in sub.Coverage.glyphs:
                continue
            if sub.ValueFormat2 or sub.ValueFormat1 & ~0x4:
                sys.exit("face_tables: a kerning pair moves more than the advance")
            if sub.Format == 1:
                pair_set = sub.PairSet[sub.Coverage.glyphs.index(first)]
                record = next((r for r in pair_set.PairValueRecord
                               if r.SecondGlyph == second), None)
                if record is None:
                    continue
                total += getattr(record.Value1, "XAdvance", 0) or 0
            else:
                c2 = class_of(sub.ClassDef2, second)
                row = sub.Class1Record[class_of(sub.ClassDef1, first)]
                total += getattr(row.Class2Record[c2].Value1, "XAdvance", 0) or 0
            break
    return total


def face_data(path):
    font = TTFont(str(path))
    hhea, os2 = font["hhea"], font["OS/2"]
    if (hhea.ascent, -hhea.descent) != (os2.usWinAscent, os2.usWinDescent):
        sys.exit(f"face_tables: {path.name}: hhea and OS/2 lines differ")
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    covered = [c for c in CHARACTERS if c in cmap]
    advances = [(c, hmtx[cmap[c]][0]) for c in covered]
    lookups = kern_lookups(font)
    # Only glyphs that start a pair need their partners looked at.
    firsts = set()
    for lookup in lookups:
        for sub in lookup.SubTable:
            firsts.update(sub.Coverage.glyphs)
    pairs = []
    for left in covered:
        if cmap[left] not in firsts:
            continue
        for right in covered:
            value = pair_value(lookups, cmap[left], cmap[right])
            if value:
                pairs.append((left, right, value))
    # The old kern table must say the same, for the shapers that read it.
    legacy = font["kern"].kernTables[0].kernTable if "kern" in font else {}
    for left in covered:
        for right in covered:
            old = legacy.get((cmap[left], cmap[right]), 0)
            if old != pair_value(lookups, cmap[left], cmap[right]):
                sys.exit(f"face_tables: {path.name}: the kern table and GPOS differ")
    return {
        "version": font["name"].getDebugName(5),
        "upem": font["head"].unitsPerEm,
        "ascent": hhea.ascent,
        "descent": -hhea.descent,
        "average": os2.xAvgCharWidth,
        "advances": advances,
        "pairs": pairs,
    }


def rows(items, width=76, indent="    "):
    """Items joined into lines no wider than `width`."""
    lines, line = [], indent
    for item in items:
        if len(line) + len(item) + 1 > width and line.strip():
            lines.append(line.rstrip())
            line = indent
        line += item + " "
    if line.strip():
        lines.append(line.rstrip())
    return lines


def source(faces):
    out = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// Written by tools/face_tables/face_tables.py from the built-in faces;",
        "// do not edit: run the script again after a face changes. For each face:",
        "// units per em, hhea ascent and descent, the OS/2 average advance, each",
        "// character's advance and the pair kerning among them, in font units.",
    ]
    for (file_name, _, _, _), data in zip(FACES, faces):
        out.append(f"// {file_name}: {data['version']}.")
    out += ['#include "platform/face_tables.h"', "", "namespace platform {",
            "namespace {", "", "// clang-format off"]
    for (_, name, _, _), data in zip(FACES, faces):
        out.append(f"constexpr FaceAdvance {name}Advances[] = {{")
        out += rows(f"{{0x{c:04X}, {a}}}," for c, a in data["advances"])
        out.append("};")
        out.append(f"constexpr FacePair {name}Kerning[] = {{")
        out += rows(f"{{0x{l:04X}, 0x{r:04X}, {v}}}," for l, r, v in data["pairs"])
        out.append("};")
    out += ["", "}  // namespace", ""]
    for (_, name, family, style), data in zip(FACES, faces):
        out += [
            f"const FaceTable {name} = {{",
            f'    "{family}", "{style}", {data["upem"]}, {data["ascent"]}, '
            f'{data["descent"]}, {data["average"]},',
            f"    {name}Advances, {name}Kerning}};",
            "",
        ]
    out += ["// clang-format on", "}  // namespace platform"]
    return "\n".join(out) + "\n"


def main(argv):
    out = pathlib.Path(argv[1]) if len(argv) > 1 else DEFAULT_OUT
    faces = [face_data(FONTS_DIR / file_name) for file_name, _, _, _ in FACES]
    out.write_text(source(faces), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
