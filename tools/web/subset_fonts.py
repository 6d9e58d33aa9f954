#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the web page's two built-in faces small: Liberation Sans Regular and
Liberation Serif Italic (resources/fonts/) cut down to the characters the
program can show, written as OUT_DIR/LabSans-Regular.woff2 and
OUT_DIR/LabSerif-Italic.woff2 (.ttf when python3-brotli is missing).
A cut-down face is a modified version under the SIL Open Font License,
which keeps the names Liberation, Arimo and Tinos for the original: the
subsets are named "Lab Sans" and "Lab Serif" (the names the page's
@font-face rules use); their copyright and licence entries stay.

The characters kept are those of the given UTF-8 source files (the program's
texts live there) and a fixed set besides: printable ASCII, the Russian
alphabet with Ё and ё, and the punctuation Russian texts use. Everything
that sets a text's width stays as in the full face: each kept glyph's
advance and side bearings, the vertical metrics (hhea, OS/2), the layout
features (kerning in GPOS and the old kern table, ligatures) and the hinting,
so the page measures its texts as the desktop program does. Nothing is
recalculated, the time stamp included, so the output is the same, byte for
byte, on every run. It reads no other file and fetches nothing.

Usage: subset_fonts.py OUT_DIR SOURCE_FILE...
It needs Debian's python3-fonttools (and python3-brotli); started by another
python3 that lacks them, it runs itself again under /usr/bin/python3.
"""

import importlib.util
import os
import pathlib
import sys
import unicodedata

DEBIAN_PYTHON = "/usr/bin/python3"
try:
    from fontTools import subset
except ImportError:
    # Started by another python3 on the PATH (a pyenv or a virtualenv), which
    # lacks Debian's modules: the script runs again under Debian's own.
    if os.path.realpath(sys.executable) == os.path.realpath(DEBIAN_PYTHON):
        raise
    os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, __file__, *sys.argv[1:]])

FONTS_DIR = pathlib.Path(__file__).resolve().parents[2] / "resources" / "fonts"
# Each face, its subset's family and style, and the subset's file name.
FACES = (
    ("LiberationSans-Regular", "Lab Sans", "Regular", "LabSans-Regular"),
    ("LiberationSerif-Italic", "Lab Serif", "Italic", "LabSerif-Italic"),
)
# The name table's entries that name the original face: family, style,
# unique id, full name and PostScript name are renamed (rename() below);
# the trademark and the typographic and WWS names (7, 16, 17, 21, 22) are
# dropped.
TRADEMARK = 7

# Kept whatever the sources hold: printable ASCII (digits and the Latin
# letters included), А–я with Ё and ё, and the punctuation of Russian texts.
ALWAYS_KEPT = (
    [chr(c) for c in range(0x20, 0x7F)]
    + [chr(c) for c in range(0x410, 0x450)]
    + ["Ё", "ё"]
    + list("\u00a0–—«»„“”‘’…№°×·•")
)


def characters_of(paths):
    """The characters of the given UTF-8 files and of ALWAYS_KEPT, as code
    points; control characters (line ends, tabs) are left out."""
    characters = set(ALWAYS_KEPT)
    for path in paths:
        characters.update(pathlib.Path(path).read_text(encoding="utf-8"))
    return sorted(ord(c) for c in characters if unicodedata.category(c) != "Cc")


def subset_options(flavor):
    options = subset.Options()
    options.flavor = flavor
    # Every feature the browser may apply, so shaping (and widths) match
    # the full face; the old kern table too, for shapers that read it.
    options.layout_features = ["*"]
    options.legacy_kern = True
    # The hinting and .notdef stay: browsers may take advances from hinted
    # outlines, and a missing character shows the same box as before.
    options.hinting = True
    options.notdef_outline = True
    # Metrics as in the source: no bounds, average width or time stamp
    # worked out again.
    options.recalc_bounds = False
    options.recalc_average_width = False
    options.recalc_timestamp = False
    options.recalc_max_context = False
    # FontForge's own table (its build times) is of no use to a browser.
    options.drop_tables = options.drop_tables + ["FFTM"]
    return options


def rename(font, family, style):
    """Gives the subset a name of its own in every platform's entries."""
    table = font["name"]
    names = {1: family, 3: f"{family} {style} (subset)", 4: f"{family} {style}",
             6: f"{family.replace(' ', '')}-{style}", 2: style}
    for record in list(table.names):
        if record.nameID == TRADEMARK or record.nameID in {16, 17, 21, 22}:
            table.removeNames(nameID=record.nameID)
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]


def main(argv):
    if len(argv) < 3:
        print("usage: subset_fonts.py OUT_DIR SOURCE_FILE...", file=sys.stderr)
        return 2
    out_dir = pathlib.Path(argv[1])
    try:
        unicodes = characters_of(argv[2:])
    except (OSError, UnicodeDecodeError) as error:
        print(f"subset_fonts: {error}", file=sys.stderr)
        return 1
    # fontTools writes WOFF2 through the brotli module.
    if importlib.util.find_spec("brotli"):
        flavor, suffix = "woff2", ".woff2"
    else:
        flavor, suffix = None, ".ttf"
    out_dir.mkdir(parents=True, exist_ok=True)
    options = subset_options(flavor)
    for face, family, style, out_name in FACES:
        font = subset.load_font(str(FONTS_DIR / (face + ".ttf")), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        rename(font, family, style)
        subset.save_font(font, str(out_dir / (out_name + suffix)), options)
        font.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
