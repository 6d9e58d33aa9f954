#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lab done under Wine on screens smaller than the window, on Xorg with
# the dummy driver whose modes stop below 1600 × 900 (so the program's mode
# request is refused): at 1366 × 768 and at 1024 × 768. On each the window
# is shown uniformly smaller, caption and frame inside the screen, and the
# pupil works the lab with real input at the controls' scaled places: the
# switch, both division values and their "проверить", the seven results
# and theirs, "Готово" seen, "повторить" seen to clear the fields, then
# "выход" twice, after which the program exits with status 0. The texts
# are judged by their colours in each region, scaled as the window is.
# Usage: lab_fit_wine.sh PROGRAM PIXEL_CENSUS
# With X_TEST_SHOTS=DIR the screenshots (the whole screen) are kept in DIR.
source "$(dirname "$0")/../x11/x_session.sh"
program=$1
pixel_census=$2
[ -x "$pixel_census" ] || skip "no pixel census helper ($pixel_census)"
shots=${X_TEST_SHOTS:-$SCRATCH/shots}
mkdir -p "$shots"

# Wine's dialog frame without a window manager: 3 pixels at the sides and
# the bottom, 22 above the client area (its caption and top edge). The
# window is laid out with a client area of 1584 × 765 under Wine.
SIDE=3
CAPTION_ROOM=22
LAID_OUT_W=1584
LAID_OUT_H=765

# Regions of the task page (left top width height, relative to the page
# frame at 8, 8), as laid out.
declare -A FIELD=(
  [Edit1]="533 637 97 33" [Edit2]="640 637 89 33" [Edit3]="745 637 89 33"
  [Edit4]="845 637 97 33" [Edit5]="952 637 89 33" [Edit6]="1056 637 89 33"
  [Edit7]="1160 637 89 33" [Edit_ca]="56 432 121 33" [Edit_cv]="56 504 121 33")
TABLE=(Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7)
declare -A TYPED=([Edit1]=1.6 [Edit2]=0,4 [Edit3]=2 [Edit4]=5 [Edit5]=3.125
  [Edit6]=12,5 [Edit7]=2.5 [Edit_ca]=0.1 [Edit_cv]=0.5)
READY="1264 568 73 27"

# A client-area coordinate as laid out, where the scaled window shows it.
scaled() { echo $(($1 * WW / LAID_OUT_W)); }
scaled_click() { click "$(scaled "$1")" "$(scaled "$2")"; }
scaled_click_on_page() { scaled_click $((8 + $1)) $((8 + $2)); }

# The screen, and the window's own picture for the census.
shot() {  # name
  sleep 0.5
  timeout 10 import -window root "$shots/${SIZE}_$1.png"
  timeout 10 import -window "$WIN" "$SCRATCH/window.png"
}

# Sets RED GREEN DARK MAROON for a page region, scaled, of the last shot.
census() {  # left top width height
  local counts
  counts=$("$pixel_census" "$SCRATCH/window.png" "$(scaled $((8 + $1)))" \
    "$(scaled $((8 + $2)))" "$(scaled "$3")" "$(scaled "$4")")
  read -r _ RED _ GREEN _ DARK _ MAROON _ _ _ _ <<<"$counts"
}

# Judged inside the field's outline; the scaled text has fewer pixels.
expect_field() {  # field, green|empty, when
  local left top width height
  read -r left top width height <<<"${FIELD[$1]}"
  census $((left + 3)) $((top + 3)) $((width - 6)) $((height - 6))
  case $2 in
    green) [ "$GREEN" -ge 8 ] && [ "$RED" -eq 0 ] ;;
    empty) [ "$RED" -eq 0 ] && [ "$GREEN" -eq 0 ] && [ "$DARK" -le 30 ] ;;
  esac || fail "$SIZE, $3: $1 should be $2 (red $RED, green $GREEN, dark $DARK)"
}

expect_ready() {  # shown|hidden, when
  census $READY
  local ink=$((GREEN + MAROON))
  if [ "$1" = shown ]; then
    [ "$ink" -ge 30 ] || fail "$SIZE, $2: \"Готово\" should show ($ink pixels)"
  else
    [ "$ink" -eq 0 ] || fail "$SIZE, $2: \"Готово\" should be hidden ($ink pixels)"
  fi
}

enter() {  # field
  local left top width height
  read -r left top width height <<<"${FIELD[$1]}"
  scaled_click_on_page $((left + width / 2)) $((top + height / 2))
  type_text "${TYPED[$1]}"
}

# A classroom laptop's panel: the dummy driver has no 1366 × 768 of its own,
# so the mode is added and set; the driver's own smaller modes stay listed.
start_laptop_panel() {
  local mode=1366x768_60.00
  XORG_VIRTUAL=1366x768 start_xorg_dummy 1024x768 800x600
  timeout 5 xrandr --newmode "$mode" 85.86 1366 1440 1584 1800 \
    768 769 772 795 -hsync +vsync
  timeout 5 xrandr --addmode DUMMY0 "$mode"
  timeout 5 xrandr --output DUMMY0 --mode "$mode"
}

run_on() {  # WIDTHxHEIGHT, expected client width, server starter...
  SIZE=$1
  local expected_width=$2
  shift 2
  local sw=${SIZE%x*} sh=${SIZE#*x}
  "$@"
  expect_screen_size "$SIZE" "$SIZE: the server started"
  start_program "$program"
  focus_window
  expect_screen_size "$SIZE" "$SIZE: the mode request refused"
  window_geometry
  note "$SIZE: client area ${WW}x$WH at $WX,$WY"
  [ "$WX" -ge "$SIDE" ] && [ "$WY" -ge "$CAPTION_ROOM" ] &&
    [ $((WX + WW + SIDE)) -le "$sw" ] && [ $((WY + WH + SIDE)) -le "$sh" ] ||
    fail "$SIZE: the window (client ${WW}x$WH at $WX,$WY) is not inside the screen"
  [ "$WW" -eq "$expected_width" ] ||
    fail "$SIZE: the client area is $WW wide, expected $expected_width"
  local want_h=$((LAID_OUT_H * WW / LAID_OUT_W))
  [ $((WH - want_h)) -le 1 ] && [ $((want_h - WH)) -le 1 ] ||
    fail "$SIZE: the client area ${WW}x$WH is not $LAID_OUT_W × $LAID_OUT_H scaled"

  shot title
  scaled_click $((396 + 80)) 722 # "задание"
  scaled_click_on_page 139 194   # the switch
  enter Edit_ca
  enter Edit_cv
  scaled_click_on_page $((56 + 60)) $((552 + 14)) # "проверить"
  for f in "${TABLE[@]}"; do enter "$f"; done
  shot typed
  expect_ready hidden "results typed, not checked"
  scaled_click_on_page $((1376 + 80)) $((119 + 14)) # "проверить"
  shot checked
  for f in "${!FIELD[@]}"; do expect_field "$f" green "all checked"; done
  expect_ready shown "all checked"
  scaled_click_on_page $((1376 + 80)) $((158 + 14)) # "повторить"
  shot repeated
  for f in "${!FIELD[@]}"; do expect_field "$f" empty "after \"повторить\""; done
  expect_ready hidden "after \"повторить\""
  scaled_click $((1384 + 80)) 722 # "выход": to the title page
  expect_program_running "$SIZE: first \"выход\""
  scaled_click $((1384 + 80)) 722 # "выход": closes
  expect_program_exit "$SIZE: second \"выход\""
  stop_server
}

# 1366 less the frame's 2 × 3 pixels, over 1584, to the thousandth below:
# 0.858 of the width. The height has room: the width decides.
run_on 1366x768 1359 start_laptop_panel
# 1018 over 1584: 0.642.
run_on 1024x768 1017 start_xorg_dummy 1024x768 800x600
echo "PASS"
