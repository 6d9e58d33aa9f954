#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of a build folder under Wine, in that folder's
# prefix (made first if need be), and exits with the program's own status.
# When the program ends, so does the prefix's session (Wine's own services
# would linger for seconds): the next run starts a fresh one on whatever X
# display it is given (or none), as a prefix stays tied to the display its
# session began on; runs in one prefix must therefore take turns. Stopped
# (TERM, INT), it ends the program and its prefix's session. CTest uses this
# as the emulator of the Windows tree's tests.
# Usage: wine_run.sh BUILD PROGRAM.exe [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/wine_prefix.sh" "$1"
source "$here/wine_env.sh" "$1"
shift
wine "$@" &
program=$!
trap 'kill "$program" 2>/dev/null; wineserver -k 2>/dev/null; wineserver -w; exit 143' TERM INT
status=0
wait "$program" || status=$?
wineserver -k 2>/dev/null || true
wineserver -w
exit "$status"
