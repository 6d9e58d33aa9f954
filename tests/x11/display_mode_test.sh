#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display mode around the program's life on real X servers.
#   xorg: Xorg with the dummy driver, at 1920x1080 with 1600x900 listed.
#         While the program runs the screen is 1600x900; after each way out
#         ("выход" twice, Esc reaching the window, the close box's
#         WM_DELETE_WINDOW request) it is 1920x1080 again. Started on a
#         screen that already is 1600x900, the size never changes.
#   xorg-two: Xorg with the dummy driver and two outputs side by side
#         (x_session.sh's teacher's desk). Only the primary output goes to
#         1600x900, the other stays on at its mode, beside it (moved to
#         its new edge, as Windows keeps its displays touching), the
#         window is on the primary; after the program both are as before.
#         Once with the left output primary ("выход" twice), once with the
#         right one (the screen then narrows to hold both; the close box,
#         Esc). LEFT_PRIMARY_RUNNING names another layout while the left
#         output is primary, for a backend that places the outputs its own
#         way.
#   xvfb: Xvfb lists one size only (1920x1200): the size stays and the
#         program works. (Screens smaller than the window, where it is
#         shown scaled down, are window_fit_test.sh's.)
# Usage: display_mode_test.sh xorg|xorg-two|xvfb PROGRAM SEND_CLOSE_REQUEST
# With X_TEST_SHOTS=DIR a screenshot of the two outputs is kept in DIR.
source "$(dirname "$0")/x_session.sh"
server=$1
program=$2
send_close_request=$3
[ -x "$send_close_request" ] || skip "no close-request helper ($send_close_request)"

# The window's client area (its X window without a window manager). The
# window is 1590 × 790 with its frame; CLIENT_SIZE says what the frame
# leaves of that where the frame is not Qt's (under Wine).
client_size=${CLIENT_SIZE:-1584x752}
window_size_is_fixed() {
  local geometry
  geometry=$(timeout 5 xwininfo -id "$WIN" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$geometry" = "$client_size" ] || fail "client area is $geometry, expected $client_size"
}

# The window lies wholly on the output at that place and of that size.
window_on_output() {  # left, top, width, height, what
  local info x y w h
  info=$(timeout 5 xwininfo -id "$WIN")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  if [ "$x" -lt "$1" ] || [ "$y" -lt "$2" ] ||
    [ $((x + w)) -gt $(($1 + $3)) ] || [ $((y + h)) -gt $(($2 + $4)) ]; then
    fail "$5: the window ${w}x$h+$x+$y is not on the output $3x$4+$1+$2"
  fi
  note "$5: the window ${w}x$h+$x+$y is on the output $3x$4+$1+$2"
}

# Starts the program, checks the size it asks for, and leaves it running.
start_and_expect() {  # size while running, what
  # The request is made while the window is created, before it is shown.
  start_program "$program"
  expect_screen_size "$1" "$2, while running"
  window_size_is_fixed
}

case $server in
  xorg)
    start_xorg_dummy 1920x1080 1600x900
    expect_screen_size 1920x1080 "server started"

    start_and_expect 1600x900 "way out: \"выход\" twice"
    press_button "задание"
    press_button "выход"
    expect_program_running "first \"выход\" on the task page"
    press_button "выход"
    expect_program_exit "second \"выход\""
    expect_screen_size 1920x1080 "after \"выход\" twice"

    start_and_expect 1600x900 "way out: Esc"
    focus_window
    press_button "задание"
    click_on_page $((533 + 48)) $((637 + 16))  # into Edit1
    key Escape
    expect_program_running "Esc typed into an entry field"
    # A fresh window holds the focus itself, so Esc reaches it.
    press_button "выход"
    press_button "выход"
    expect_program_exit "\"выход\" twice"
    start_and_expect 1600x900 "way out: Esc at the window"
    focus_window
    key Escape
    expect_program_exit "Esc at the window"
    expect_screen_size 1920x1080 "after Esc"

    start_and_expect 1600x900 "way out: the close box"
    press_button "задание"
    click_on_page $((56 + 83)) $((118 + 76))  # the switch: circuit closed
    "$send_close_request" "$WIN" || fail "close request not sent"
    expect_program_exit "WM_DELETE_WINDOW on the task page"
    expect_screen_size 1920x1080 "after the close box"

    timeout 5 xrandr -s 1600x900
    expect_screen_size 1600x900 "switched by xrandr"
    start_and_expect 1600x900 "started on 1600x900"
    press_button "выход"
    expect_program_exit "\"выход\""
    expect_screen_size 1600x900 "started on 1600x900, after"
    ;;
  xorg-two)
    start_xorg_two_outputs
    start_program "$program"
    expect_layout "${LEFT_PRIMARY_RUNNING:-screen 3520x1080; DUMMY0 primary 1600x900+0+0; DUMMY1 1920x1080+1600+0;}" \
      "left output primary, while running"
    window_size_is_fixed
    window_on_output 0 0 1600 900 "left output primary"
    if [ -n "${X_TEST_SHOTS:-}" ]; then
      mkdir -p "$X_TEST_SHOTS"
      timeout 10 import -window root "$X_TEST_SHOTS/two_outputs.png"
    fi
    press_button "задание"
    press_button "выход"
    press_button "выход"
    expect_program_exit "left output primary: \"выход\" twice"
    expect_layout "$SIDE_BY_SIDE" "left output primary, after"

    timeout 5 xrandr --output DUMMY1 --primary
    right_primary="screen 3840x1080; DUMMY0 1920x1080+0+0; DUMMY1 primary 1920x1080+1920+0;"
    expect_layout "$right_primary" "right output made primary"
    start_program "$program"
    expect_layout "screen 3520x1080; DUMMY0 1920x1080+0+0; DUMMY1 primary 1600x900+1920+0;" \
      "right output primary, while running"
    window_on_output 1920 0 1600 900 "right output primary"
    "$send_close_request" "$WIN" || fail "close request not sent"
    expect_program_exit "right output primary: the close box"
    expect_layout "$right_primary" "right output primary, after the close box"
    start_program "$program"
    focus_window
    key Escape
    expect_program_exit "right output primary: Esc"
    expect_layout "$right_primary" "right output primary, after Esc"
    ;;
  xvfb)
    start_xvfb 1920x1200
    start_and_expect 1920x1200 "Xvfb without 1600x900"
    press_button "задание"
    click_on_page $((56 + 83)) $((118 + 76))
    press_button "выход"
    expect_program_running "first \"выход\""
    press_button "выход"
    expect_program_exit "second \"выход\""
    expect_screen_size 1920x1200 "Xvfb without 1600x900, after"
    ;;
  *)
    fail "usage: display_mode_test.sh xorg|xorg-two|xvfb PROGRAM SEND_CLOSE_REQUEST"
    ;;
esac
