#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The task page's pictures as the Win32 build draws them under Wine, pixel
# for pixel against the Linux build's own rendering of the same page
# (docs/screens, kept current by readme_screens_test): the meters with their
# needles, the wiring, resistors and battery (a region with no text), and
# the results table's head, with the switch open and then closed. This
# checks the drawing of every picture there: our decoder's pixels, the
# transparent colour, the creation order and the positions.
# Usage: bench_pictures_wine.sh PROGRAM SCREENS_DIR
source "$(dirname "$0")/../x11/x_session.sh"
program=$1
screens=$2
[ -f "$screens/task.png" ] && [ -f "$screens/task_done.png" ] ||
  fail "no Linux screens in $screens"

# Picture-only regions of the page (left top width height).
REGIONS=("250 40 950 460" "528 568 731 60")

shot() {  # file
  timeout 10 import -window "$WIN" "$1"
}

# Pixels of a page region that differ between our shot and the Linux one.
differing() {  # ours linux left top width height
  local geometry="$5x$6+$((8 + $3))+$((8 + $4))"
  convert "$1" -crop "$geometry" +repage "$SCRATCH/ours.png"
  convert "$2" -crop "$geometry" +repage "$SCRATCH/linux.png"
  compare -metric AE "$SCRATCH/ours.png" "$SCRATCH/linux.png" null: 2>&1 || true
}

expect_same_pictures() {  # ours linux what
  local region n
  for region in "${REGIONS[@]}"; do
    n=$(differing "$1" "$2" $region)
    [ "$n" = 0 ] || fail "$3: region $region differs from Linux by $n pixels"
  done
  note "$3: pictures as on Linux"
}

start_xvfb 1600x900
start_program "$program"
focus_window
press_button "задание"
sleep 0.3
shot "$SCRATCH/open.png"
expect_same_pictures "$SCRATCH/open.png" "$screens/task.png" "switch open"
click_on_page 139 194  # the switch
sleep 0.3
shot "$SCRATCH/closed.png"
expect_same_pictures "$SCRATCH/closed.png" "$screens/task_done.png" "switch closed"
press_button "выход"
press_button "выход"
expect_program_exit "\"выход\" twice"
