#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer library needs nothing of its backend: no symbol the layer leaves
# undefined is one the backend's library defines (the layer reaches its
# backend through the table the backend installs, and so links before it
# in plain order). The suites that need no toolkit show the rest: they link
# the layer with no backend at all.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: layer_link_test.sh NM LAYER_LIBRARY BACKEND_LIBRARY" >&2; exit 2; }
nm=$1 layer=$2 backend=$3
needs=$("$nm" --undefined-only --format=just-symbols "$layer" | sort -u)
gives=$("$nm" --defined-only --format=just-symbols "$backend" | sort -u)
if crossed=$(comm -12 <(echo "$needs") <(echo "$gives")) && [ -n "$crossed" ]; then
  echo "FAIL: $(basename "$layer") needs from $(basename "$backend"):" >&2
  c++filt <<<"$crossed" | head -n 40 >&2
  exit 1
fi
echo "ok: $(basename "$layer") needs no symbol of $(basename "$backend")"
