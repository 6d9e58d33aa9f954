#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window starts under Wine on a screen smaller than it (Xvfb
# 1024x768, where Wine refuses every mode change): at the work area's
# corner, its caption and left edge on the screen, not centred off it.
# Without a window manager Wine's X window is the client area, which lies
# below the caption and inside the frame.
# Usage: first_place_wine.sh PROGRAM
source "$(dirname "$0")/../x11/x_session.sh"
program=$1

start_xvfb 1024x768
start_program "$program"
read -r x y < <(timeout 5 xwininfo -id "$WIN" |
  awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
note "client area at $x,$y"
# The frame is a few pixels wide and the caption under 40 high.
[ "$x" -ge 0 ] && [ "$x" -le 10 ] && [ "$y" -ge 0 ] && [ "$y" -le 40 ] ||
  fail "the window does not start at the screen's corner: client area at $x,$y"
expect_screen_size 1024x768 "the window shown"
focus_window
key Escape
expect_program_exit "Esc at the window"
echo "PASS"
