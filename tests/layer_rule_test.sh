#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' rule as CMake holds it (cmake/layer_rule.cmake): each file in
# tests/data/layer_rule that breaks it stops the check with its file, line
# and include; the one that keeps it, and the program's own sources, pass.
set -euo pipefail
cmake=${1:?usage: layer_rule_test.sh CMAKE SOURCE_DIR}
src=${2:?usage: layer_rule_test.sh CMAKE SOURCE_DIR}
rule=$src/cmake/layer_rule.cmake
fixtures=$src/tests/data/layer_rule
status=0

check() {  # files (;-separated) -> the check's output, exit status kept
  "$cmake" "-DFILES=$1" -P "$rule" 2>&1
}

# file, the line and include the check must name
while read -r file expected; do
  if out=$(check "$fixtures/$file"); then
    echo "FAIL: $file passed the check" >&2
    status=1
  elif ! grep -qF "$fixtures/$file:$expected" <<<"$out"; then
    echo "FAIL: $file: the check did not name '$expected':" >&2
    echo "$out" >&2
    status=1
  else
    echo "ok: $file refused ($expected)"
  fi
done <<'TABLE'
backend_header.cpp 3: includes <platform/qt/peer.h>
peer_header.cpp 3: includes <platform/backend/peer.h>
toolkit_header.cpp 3: includes <QWidget>
windows_header.cpp 4: includes <Windows.h>
x11_header.cpp 3: includes <X11/Xlib.h>
browser_header.cpp 3: includes <emscripten/emscripten.h>
TABLE

program=$(cd "$src" && ls app/*.cpp app/*.h pages/*.cpp bench/*.cpp bench/*.h |
  sed "s#^#$src/#" | tr '\n' ';')
for files in "$fixtures/public_headers.cpp" "$program"; do
  if ! out=$(check "$files"); then
    echo "FAIL: files that keep the rule were refused:" >&2
    echo "$out" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "ok: the public headers, and the program's own sources, pass"
exit $status
