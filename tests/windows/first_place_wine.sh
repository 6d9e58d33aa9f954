#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window starts under Wine on a screen smaller than it (Xvfb
# 1024x768, where Wine refuses every mode change): shown smaller to fit,
# centred, with its caption and frame on the screen. Without a window
# manager Wine's X window is the client area, which lies 22 pixels below
# the frame's top (caption and edge) and 3 inside its sides and bottom.
# Usage: first_place_wine.sh PROGRAM
source "$(dirname "$0")/../x11/x_session.sh"
program=$1

start_xvfb 1024x768
start_program "$program"
read -r x y w h < <(timeout 5 xwininfo -id "$WIN" |
  awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
       /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')
note "client area ${w}x$h at $x,$y"
[ "$x" -ge 3 ] && [ "$y" -ge 22 ] && [ $((x + w + 3)) -le 1024 ] &&
  [ $((y + h + 3)) -le 768 ] ||
  fail "the window is not inside the screen: client area ${w}x$h at $x,$y"
# Centred: as much room left as right, above the caption as below.
[ $(((x - 3) - (1024 - x - w - 3))) -le 1 ] &&
  [ $(((1024 - x - w - 3) - (x - 3))) -le 1 ] &&
  [ $(((y - 22) - (768 - y - h - 3))) -le 1 ] &&
  [ $(((768 - y - h - 3) - (y - 22))) -le 1 ] ||
  fail "the window is not centred: client area ${w}x$h at $x,$y"
expect_screen_size 1024x768 "the window shown"
focus_window
key Escape
expect_program_exit "Esc at the window"
echo "PASS"
