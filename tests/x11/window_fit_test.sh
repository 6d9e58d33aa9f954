#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window fits the screen it is on. On Xvfb at 1024 × 768 and at
# 1366 × 768 it is shown uniformly smaller, wholly on the screen; on 1600 × 900 with the desktop
# scale at 150 % (Xft.dpi: 144) it is shown at its own 1584 × 752 pixels.
# On each, "задание" and then "выход" twice, clicked at their scaled
# places: the first "выход" shows the title page, the second closes the
# window, and the program exits with status 0.
# On 1024 × 768 the close box closes the smaller window too, and Esc does.
# Usage: window_fit_test.sh PROGRAM SEND_CLOSE_REQUEST
# With X_TEST_SHOTS=DIR a screenshot of each screen is kept in DIR.
source "$(dirname "$0")/x_session.sh"
program=$1
send_close_request=$2
shots=${X_TEST_SHOTS:-$SCRATCH/shots}
mkdir -p "$shots"

# A click at a point of the window as laid out, at its place at this scale
# (thousandths).
scaled_click() {  # x, y, scale
  click $(($1 * $3 / 1000)) $(($2 * $3 / 1000))
}

run_on() {  # WIDTHxHEIGHT, dpi or "", expected width
  local size=$1 dpi=$2 expected_width=$3
  start_xvfb "$size"
  [ -z "$dpi" ] || echo "Xft.dpi: $dpi" | timeout 5 xrdb -merge
  start_program "$program"
  window_geometry
  local sw=${size%x*} sh=${size#*x}
  note "$size${dpi:+ at Xft.dpi $dpi}: window ${WW}x$WH at $WX,$WY"
  [ "$WX" -ge 0 ] && [ "$WY" -ge 0 ] &&
    [ $((WX + WW)) -le "$sw" ] && [ $((WY + WH)) -le "$sh" ] ||
    fail "$size: the window ${WW}x$WH at $WX,$WY is not inside the screen"
  [ "$WW" -eq "$expected_width" ] ||
    fail "$size: the window is $WW wide, expected $expected_width"
  # Uniform: the height is the width's share of 1584 × 752.
  local want_h=$((752 * WW / 1584))
  [ $((WH - want_h)) -le 1 ] && [ $((want_h - WH)) -le 1 ] ||
    fail "$size: the window ${WW}x$WH is not 1584 × 752 scaled"
  timeout 10 import -window root "$shots/fit_$size${dpi:+_dpi$dpi}.png"
  local scale=$((WW * 1000 / 1584))
  scaled_click $((396 + 80)) 722 "$scale"  # "задание"
  scaled_click $((1384 + 80)) 722 "$scale" # "выход": to the title page
  expect_program_running "$size: first \"выход\""
  scaled_click $((1384 + 80)) 722 "$scale" # "выход": closes
  expect_program_exit "$size: second \"выход\""
  if [ "$size" = 1024x768 ]; then
    start_program "$program"
    "$send_close_request" "$WIN" || fail "close request not sent"
    expect_program_exit "$size: the close box"
    start_program "$program"
    focus_window
    key Escape
    expect_program_exit "$size: Esc at the window"
  fi
  stop_server
}

# 1024 less the frame's 2 × 3 pixels, over 1584, to the thousandth below:
# 0.642 of the window's width.
run_on 1024x768 "" 1017
# A classroom laptop: 1360 over 1584 gives 0.858.
run_on 1366x768 "" 1359
run_on 1600x900 144 1584
