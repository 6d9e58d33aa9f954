#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window fits the screen it is on. On Xvfb at 1024 × 768 and at
# 1366 × 768 it is shown uniformly smaller, wholly on the screen; on 1600 × 900 with the desktop
# scale at 150 % (Xft.dpi: 144) it is shown at its own 1584 × 752 pixels.
# On each, "задание" and then "выход" twice, clicked at their scaled
# places: the first "выход" shows the title page, the second closes the
# window, and the program exits with status 0.
# On 1024 × 768 the close box closes the smaller window too, and Esc does.
# With "follow", on Xorg with the dummy driver, the window follows the
# screen while the program runs: the primary set to 1024x768 and then
# 1280x1024 by an administrator, the window is shown smaller, wholly on the
# primary and centred there, and "выход" at its scaled place works; set to
# 1600x900 again, it is at its own size; on two outputs, the projector
# made primary, the window moves onto it.
# With "icewm", on Xvfb at 1024x768 and 1368x768 under IceWM, whose frame
# is wider than the one first assumed: the whole frame, as the window
# manager gives it (_NET_FRAME_EXTENTS), lies inside the work area
# (_NET_WORKAREA, less IceWM's task bar).
# Usage: window_fit_test.sh PROGRAM SEND_CLOSE_REQUEST [follow|icewm]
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

# The window now shown (the smaller one is a window of its own); checks it
# lies centred on the output at that place and of that size, and is that
# wide; sets SCALE (thousandths).
shown_window_is() {  # width
  WIN=$(timeout 5 xdotool search --onlyvisible --name "^$CAPTION\$" | head -n 1)
  [ -n "$WIN" ] && window_geometry && [ "$WW" -eq "$1" ]
}
expect_fitted() {  # left, top, width, height, expected width, what
  wait_until 10 shown_window_is "$5" || true
  shown_window_is "$5" || true
  [ -n "$WIN" ] || fail "$6: no window"
  settle_window
  window_geometry
  note "$6: window ${WW}x$WH at $WX,$WY"
  [ "$WW" -eq "$5" ] || fail "$6: the window is $WW wide, expected $5"
  [ "$WX" -ge "$1" ] && [ "$WY" -ge "$2" ] &&
    [ $((WX + WW)) -le $(($1 + $3)) ] && [ $((WY + WH)) -le $(($2 + $4)) ] ||
    fail "$6: the window is not inside the output $3x$4+$1+$2"
  # Centred: as much room left as right, within the frame (assumed 3 px a
  # side with no window manager to draw it) and a pixel of rounding.
  local left=$((WX - $1)) right=$(($1 + $3 - WX - WW))
  [ $((left - right)) -le 7 ] && [ $((right - left)) -le 7 ] ||
    fail "$6: not centred ($left px left, $right px right)"
  SCALE=$((WW * 1000 / 1584))
}

# The frame around the shown window inside the work area; sets FRAME.
frame_inside_work_area() {
  WIN=$(timeout 5 xdotool search --onlyvisible --name "^$CAPTION\$" | head -n 1)
  [ -n "$WIN" ] || return 1
  local extents area
  extents=$(timeout 5 xprop -id "$WIN" _NET_FRAME_EXTENTS |
    sed -n 's/.* = //p' | tr -d ' ')
  area=$(timeout 5 xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] && [ -n "$area" ] || return 1
  local l r t b ax ay aw ah
  IFS=, read -r l r t b <<<"$extents"
  IFS=, read -r ax ay aw ah _ <<<"$area"
  window_geometry
  FRAME="$((WW + l + r))x$((WH + t + b))+$((WX - l))+$((WY - t)) in ${aw}x$ah+$ax+$ay"
  [ $((WX - l)) -ge "$ax" ] && [ $((WY - t)) -ge "$ay" ] &&
    [ $((WX + WW + r)) -le $((ax + aw)) ] && [ $((WY + WH + b)) -le $((ay + ah)) ]
}

if [ "${3:-}" = icewm ]; then
  command -v icewm >/dev/null || skip "IceWM is not installed"
  for size in 1024x768 1368x768; do
    start_xvfb "$size"
    start_icewm
    start_program "$program"
    wait_until 10 frame_inside_work_area ||
      fail "$size under IceWM: the frame ${FRAME:-(none)} is not inside the work area"
    settle_window
    frame_inside_work_area || fail "$size under IceWM: the frame $FRAME leaves the work area"
    note "$size under IceWM: the frame $FRAME"
    timeout 10 import -window root "$shots/icewm_$size.png"
    kill -s TERM "$PROGRAM_PID"
    expect_program_exit "$size under IceWM: SIGTERM"
    kill "${STARTED_PIDS[-1]}"
    unset "STARTED_PIDS[-1]"
    stop_server
  done
  exit 0
fi

if [ "${3:-}" = follow ]; then
  XORG_VIRTUAL=3840x1080 start_xorg_dummy 1920x1080 1600x900 1280x1024 1024x768
  start_program "$program"
  expect_fitted 0 0 1600 900 1584 "1600x900 at the start"
  timeout 5 xrandr --output DUMMY0 --mode 1024x768
  expect_fitted 0 0 1024 768 1017 "set to 1024x768 while running"
  timeout 10 import -window root "$shots/follow_1024x768.png"
  timeout 5 xrandr --output DUMMY0 --mode 1280x1024 --rate 60.02
  expect_fitted 0 0 1280 1024 1274 "set to 1280x1024 while running"
  timeout 5 xrandr --output DUMMY0 --mode 1600x900
  expect_fitted 0 0 1600 900 1584 "set to 1600x900 again"
  scaled_click $((396 + 80)) 722 "$SCALE"  # "задание"
  scaled_click $((1384 + 80)) 722 "$SCALE" # "выход": to the title page
  expect_program_running "first \"выход\""
  scaled_click $((1384 + 80)) 722 "$SCALE" # "выход": closes
  expect_program_exit "second \"выход\""
  timeout 5 xrandr --output DUMMY0 --mode 1600x900
  start_program "$program"
  timeout 5 xrandr --output DUMMY0 --mode 1024x768
  expect_fitted 0 0 1024 768 1017 "set to 1024x768 again"
  scaled_click $((1384 + 80)) 722 "$SCALE" # "выход" on the title page
  expect_program_exit "\"выход\" in the smaller window"

  two_monitor_mode=1920x1080_60.00
  timeout 5 xrandr --newmode "$two_monitor_mode" 173.00 1920 2048 2248 2576 \
    1080 1083 1088 1120 -hsync +vsync
  timeout 5 xrandr --addmode DUMMY1 "$two_monitor_mode"
  timeout 5 xrandr --output DUMMY0 --mode 1920x1080 \
    --output DUMMY1 --mode "$two_monitor_mode" --right-of DUMMY0
  timeout 5 xrandr >/dev/null  # the dummy outputs are connected once probed
  start_program "$program"
  expect_fitted 0 0 1600 900 1584 "two outputs, the left one primary"
  timeout 5 xrandr --output DUMMY1 --primary
  expect_fitted 1600 0 1920 1080 1584 "the projector made primary"
  timeout 10 import -window root "$shots/follow_primary_moved.png"
  press_button "выход"
  expect_program_exit "\"выход\" on the projector"
  exit 0
fi

# 1024 less the frame's 2 × 3 pixels, over 1584, to the thousandth below:
# 0.642 of the window's width.
run_on 1024x768 "" 1017
# A classroom laptop: 1360 over 1584 gives 0.858.
run_on 1366x768 "" 1359
run_on 1600x900 144 1584
