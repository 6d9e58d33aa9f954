#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built-in faces' tables as checked in (platform/face_tables.cpp) are
# what tools/face_tables/face_tables.py writes from resources/fonts/ now,
# byte for byte. It writes into a scratch folder and changes nothing.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: face_tables_test.sh SOURCE_DIR" >&2; exit 2; }
src=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 "$src/tools/face_tables/face_tables.py" "$scratch/face_tables.cpp"
if cmp -s "$scratch/face_tables.cpp" "$src/platform/face_tables.cpp"; then
  echo "ok: platform/face_tables.cpp is as the fonts give it"
else
  echo "FAIL: platform/face_tables.cpp differs from what the fonts give;" \
    "run tools/face_tables/face_tables.py" >&2
  diff "$scratch/face_tables.cpp" "$src/platform/face_tables.cpp" | head -20 >&2
  exit 1
fi
