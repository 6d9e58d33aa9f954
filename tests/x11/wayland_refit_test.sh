#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window follows a Wayland output that shrinks and grows while the
# program runs, as on X11 (window_follow_xorg): sway's headless backend
# with one output at 1920 × 1080, the program on it through the toolkit's
# Wayland plugin; the output set to 1024 × 768 while it runs, then back.
# sway reports each window's size (swaymsg -t get_tree): the client area
# is 1584 × 752 at first, fitted to 1017 × 483 after the shrink, wholly on
# the output, and 1584 × 752 again after it grows. Where it lies is the
# compositor's (a Wayland client has no say), so only "on the output" is
# checked. sway will not run as root: run so, the test runs sway and the
# program as nobody, in a runtime folder of their own.
# Usage: wayland_refit_test.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
program=$1
unset DISPLAY
command -v sway >/dev/null || skip "sway is not installed"
command -v swaymsg >/dev/null || skip "swaymsg is not installed"

# The session's runtime folder inside the scratch folder, which goes with it.
chmod 711 "$SCRATCH"
runtime=$SCRATCH/runtime
mkdir "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || skip "setpriv is not installed"
  chown 65534:65534 "$runtime"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as_user[@]}" test -x "$program" || skip "nobody cannot run $program"
fi
chmod 700 "$runtime"
printf 'output HEADLESS-1 resolution 1920x1080\n' >"$SCRATCH/sway.conf"
chmod 644 "$SCRATCH/sway.conf"

# The start of a command as sway's user, in sway's session (each process
# execs the next, so a started command's id is the program's own);
# sanitizer settings kept.
session=("${as_user[@]}" env -i PATH="$PATH" HOME="$runtime"
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$runtime/sway.sock")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && session+=("$name=${!name}")
done
in_session() { "${session[@]}" "$@"; }

"${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$SCRATCH/sway.conf" >"$SCRATCH/sway.log" 2>&1 &
STARTED_PIDS+=("$!")
wait_until 30 test -S "$runtime/wayland-1" ||
  fail "sway did not start: $(tail -n 5 "$SCRATCH/sway.log")"
# sway makes its IPC socket where SWAYSOCK says.
wait_until 10 test -S "$runtime/sway.sock" || fail "sway has no IPC socket"

# The program's window as sway has it: "WIDTH HEIGHT X Y" of its client
# area on the output, and the output's "WIDTH HEIGHT".
window_rect() {
  in_session swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("name") == sys.argv[1] and n.get("pid"):
        r, w = n["rect"], n["window_rect"]
        print(w["width"], w["height"], r["x"] + w["x"], r["y"] + w["y"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$CAPTION"
}

expect_window() {  # what, width, height, output width, output height
  local rect w h x y
  for ((tries = 0; tries < 40; tries++)); do
    rect=$(window_rect)
    read -r w h x y <<<"$rect"
    [ "${w:-0}" -eq "$2" ] && [ "${h:-0}" -eq "$3" ] && break
    sleep 0.25
  done
  note "$1: the client area is ${w:-?} × ${h:-?} at ${x:-?},${y:-?}"
  [ "${w:-0}" -eq "$2" ] && [ "${h:-0}" -eq "$3" ] ||
    fail "$1: the client area is ${w:-none} × ${h:-none}, expected $2 × $3"
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$4" ] || [ $((y + h)) -gt "$5" ]; then
    fail "$1: the window runs off the $4 × $5 output"
  fi
}

"${session[@]}" QT_QPA_PLATFORM=wayland "$program" >"$SCRATCH/program.log" 2>&1 &
PROGRAM_PID=$!
expect_window "at 1920 × 1080" 1584 752 1920 1080
in_session swaymsg output HEADLESS-1 resolution 1024x768 >/dev/null ||
  fail "sway did not set 1024 × 768"
expect_window "the output shrunk to 1024 × 768" 1017 483 1024 768
in_session swaymsg output HEADLESS-1 resolution 1920x1080 >/dev/null ||
  fail "sway did not set 1920 × 1080"
expect_window "the output grown back to 1920 × 1080" 1584 752 1920 1080
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended: $(cat "$SCRATCH/program.log")"
kill -s TERM "$PROGRAM_PID"
expect_program_exit "SIGTERM"
