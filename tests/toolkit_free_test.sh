#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The suites that need no toolkit link none: no Qt, no X11 or XCB library
# among any of their executables' needed shared libraries.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: toolkit_free_test.sh EXECUTABLE..." >&2; exit 2; }
status=0
for exe in "$@"; do
  needed=$(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  if bad=$(grep -E '^lib(Qt|X11|xcb|Xrandr|dbus|GL|EGL|fontconfig|freetype)' <<<"$needed"); then
    echo "FAIL: $(basename "$exe") links $(tr '\n' ' ' <<<"$bad")" >&2
    status=1
  else
    echo "ok: $(basename "$exe") needs only: $(tr '\n' ' ' <<<"$needed")"
  fi
done
exit $status
