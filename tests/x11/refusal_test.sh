#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the program cannot show its window it says why in one line on
# stderr and exits with status 2, before it asks anything of the display
# and without a crash; where it can, it works:
#   X screens of 15, 16, 24 and 30 bits a pixel: the window is drawn (the
#     screenshot is mostly the window's white, as on 24 bits) and "выход"
#     closes it;
#   an X screen of 8-bit colour (Xvfb -screen 0 1600x900x8), on which the
#     toolkit draws a black window and warns of painting that fails: the
#     size stays, nothing is kept on the root window, no window is made;
#   no display at all (neither DISPLAY nor WAYLAND_DISPLAY), and a Wayland
#     display that is not there: the line names both kinds of desktop.
# Usage: refusal_test.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
program=$1

# Runs the program to its end; sets STATUS and ERR (its stderr).
run_to_end() {  # env assignments...
  STATUS=0
  timeout 30 env "$@" "$program" >"$SCRATCH/out.log" 2>"$SCRATCH/err.log" ||
    STATUS=$?
  ERR=$(cat "$SCRATCH/err.log")
}

expect_refusal() {  # pattern the line must match, what
  [ "$STATUS" -eq 2 ] || fail "$2: status $STATUS, expected 2 ($ERR)"
  [ "$(wc -l <"$SCRATCH/err.log")" -eq 1 ] ||
    fail "$2: stderr is not one line: $ERR"
  grep -q -- "$1" <<<"$ERR" || fail "$2: \"$ERR\" does not match \"$1\""
  note "$2: status 2, \"$ERR\""
}

for depth in 15 16 24 30; do
  start_xvfb 1600x900 "$depth"
  start_program "$program"
  timeout 10 import -window root "$SCRATCH/depth.png"
  mean=$(convert "$SCRATCH/depth.png" -format '%[fx:int(100*mean)]' info:)
  # The window's white ground covers most of the screen: 79 % on 24 bits.
  [ "$mean" -ge 70 ] || fail "a $depth-bit screen: the screen is ${mean} % bright"
  press_button "выход"
  expect_program_exit "a $depth-bit screen, ${mean} % bright"
  stop_server
done

start_xvfb 1600x900 8
run_to_end
expect_refusal "8.*15" "an 8-bit screen"
expect_screen_size 1600x900 "an 8-bit screen, after"
if timeout 5 xprop -root | grep -q _PARALLEL_LAB; then
  fail "an 8-bit screen: the program left a mark on the root window"
fi
[ -z "$(timeout 5 xdotool search --name "^$CAPTION\$")" ] ||
  fail "an 8-bit screen: a window was made"
stop_server

run_to_end -u DISPLAY -u WAYLAND_DISPLAY
expect_refusal "X11.*Wayland" "no display"
run_to_end -u DISPLAY WAYLAND_DISPLAY=no-such-wayland-display
expect_refusal "X11.*Wayland" "a Wayland display that is not there"
