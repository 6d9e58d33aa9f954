#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A projector switched on while the program runs, under Wine on Xorg with
# the dummy driver (x_session.sh's teacher's desk, the projector off at the
# start): the teacher turns it on beside the 1600x900 primary (at
# +1600+0), the program is closed, and the primary comes back at
# 1920x1080 with the projector moved to its new right edge (+1920+0), on
# at its own mode, neither overlapping the primary nor apart from it; the
# window was on the primary throughout. With X_TEST_SHOTS=DIR the screen
# with the projector on and after the close is kept in DIR.
# Usage: projector_wine.sh PROGRAM
source "$(dirname "$0")/../x11/x_session.sh"
program=$1

shot() {  # name
  if [ -n "${X_TEST_SHOTS:-}" ]; then
    mkdir -p "$X_TEST_SHOTS"
    timeout 10 import -window root "$X_TEST_SHOTS/$1.png"
  fi
}

start_xorg_two_outputs
timeout 5 xrandr --output DUMMY1 --off
expect_layout "screen 1920x1080; DUMMY0 primary 1920x1080+0+0;" "the projector off"
start_program "$program"
expect_layout "screen 1600x900; DUMMY0 primary 1600x900+0+0;" "running"
timeout 5 xrandr --output DUMMY1 --mode "$SECOND_MODE" --right-of DUMMY0
expect_layout "screen 3520x1080; DUMMY0 primary 1600x900+0+0; DUMMY1 1920x1080+1600+0;" \
  "the projector switched on while running"
shot projector_on
press_button "выход"
expect_program_exit "\"выход\" with the projector on"
expect_layout "screen 3840x1080; DUMMY0 primary 1920x1080+0+0; DUMMY1 1920x1080+1920+0;" \
  "after the close: the projector at the primary's new edge"
shot projector_after
echo "PASS"
