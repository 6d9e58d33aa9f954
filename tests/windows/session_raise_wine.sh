#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start raises the running copy's window over another program's.
# Without a window manager Wine leaves the stacking of X windows alone, so
# this runs in a Wine desktop (explorer /desktop), where Wine stacks and
# activates its windows itself, as Windows does. The running window's title
# picture is seen alone, then covered by Notepad, then, after the second
# start, as it was alone, and the second start has ended.
# With X_TEST_SHOTS=DIR the three screens are kept in DIR.
# Usage: session_raise_wine.sh BUILD PROGRAM.exe
source "$(dirname "$0")/../x11/x_session.sh"
tools=$(cd "$(dirname "$0")/../../tools/windows" && pwd)
build=$1
exe=$2
"$tools/wine_prefix.sh" "$build"
source "$tools/wine_env.sh" "$build"
shots=${X_TEST_SHOTS:-$SCRATCH/shots}
mkdir -p "$shots"

start_xvfb 1600x900
trap 'wineserver -k 2>/dev/null || true; x_cleanup' EXIT
wineserver -p
desktop=(wine explorer "/desktop=lab,1600x900")

# The title picture, where the centred window shows it in the desktop.
picture() {  # shot name
  timeout 10 import -window root "$shots/$1.png"
  convert "$shots/$1.png" -crop 280x170+40+125 +repage "$shots/$1-picture.png"
}
same() {  # shot, shot: 0 when the pictures are equal pixel for pixel
  [ "$(compare -metric AE "$shots/$1-picture.png" "$shots/$2-picture.png" null: 2>&1)" = 0 ]
}

# Waits until the place shows something new that has stopped changing.
settled_unlike() {  # shot name, unlike
  picture "$1"
  ! same "$1" "$2" && sleep 1 && cp "$shots/$1-picture.png" "$shots/last-picture.png" &&
    picture "$1" && same "$1" last
}

"${desktop[@]}" >/dev/null 2>&1 &
STARTED_PIDS+=($!)
sleep 3
picture empty
"${desktop[@]}" "$exe" >"$SCRATCH/program.log" 2>&1 &
# shellcheck disable=SC2034  # x_session.sh's cleanup ends it
PROGRAM_PID=$!
wait_until 30 settled_unlike alone empty || fail "the window did not show"
"${desktop[@]}" notepad >/dev/null 2>&1 &
STARTED_PIDS+=($!)
wait_until 30 settled_unlike covered alone || fail "Notepad does not cover the window"
# The copies of the program running in this prefix (the desktop hands the
# program over to a process of its own and ends at once).
copies() {
  local pid n=0
  for pid in $(pgrep -f "^$exe" || true); do
    grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && n=$((n + 1))
  done
  echo "$n"
}
[ "$(copies)" -eq 1 ] || fail "$(copies) copies running before the second start"
timeout 30 "${desktop[@]}" "$exe" >"$SCRATCH/second.log" 2>&1 ||
  fail "the second start did not run"
one_copy() { [ "$(copies)" -eq 1 ]; }
sleep 2
wait_until 20 one_copy || fail "the second copy did not end: $(copies) copies"
raised() { picture raised && same alone raised; }
wait_until 10 raised || fail "the second start did not raise the running window"
note "the running window raised over Notepad"
echo "PASS"
