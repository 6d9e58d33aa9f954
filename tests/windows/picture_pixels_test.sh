#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every built-in picture decoded by the Windows build under Wine has the
# same size, transparency and pixels as in the Linux build: the two builds'
# picture_digests print the same lines.
# Usage: picture_pixels_test.sh LINUX_PICTURE_DIGESTS WINE_RUN BUILD WINDOWS_PICTURE_DIGESTS.exe
set -euo pipefail
linux=$1
shift
[ -x "$linux" ] || { echo "SKIP: no Linux build to compare with ($linux)"; exit 77; }
expected=$("$linux")
got=$("$@" | tr -d '\r')
if [ "$got" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$got") >&2 || true
  echo "FAIL: the Windows build decodes the pictures differently (< Linux, > Wine)" >&2
  exit 1
fi
echo "picture_pixels_test: $(wc -l <<<"$got") pictures decode identically under Wine"
