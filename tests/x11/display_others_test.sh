#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Only the program's own change is undone: on Xorg with the dummy driver,
# with two outputs (x_session.sh's teacher's desk) or three side by side,
# and the primary at 1920x1080 / 75 Hz. Each case starts from its layout,
# starts the program (the primary goes to 1600x900 at 75 Hz, what lies
# beside it stays beside it: a projector right of a 1280-wide primary
# moves out with its edge), has someone else change the display, and
# ends the program; then the primary is back in its very
# mode and everyone else's change stands, with nothing left kept on the
# root window. The change comes either while the program runs (the
# program then ends by SIGTERM, as by its close box), or after it was
# killed (SIGKILL) and before the next start, which that start's close
# ("выход") then settles. Last, the refresh rates: 1600x900 is taken at the
# primary's own rate (50, 60 or 75 Hz; 60 Hz rather than the first listed
# 59.95 Hz when there is no such rate), and a primary already at 1600x900
# keeps its 60.00 Hz; and where the mode before was taken from the output
# meanwhile, the same size at the rate nearest to 60 Hz, the record gone.
# Usage: display_others_test.sh PROGRAM two|three
source "$(dirname "$0")/x_session.sh"
program=$1
outputs=$2

# GTF timings for the rates the refresh cases use.
declare -A MODELINES=(
  [1600x900_60]="119.00 1600 1696 1864 2128 900 901 904 932 -hsync +vsync"
  [1600x900_75]="152.28 1600 1704 1880 2160 900 901 904 940 -hsync +vsync"
  [1600x900_50]="97.04 1600 1680 1848 2096 900 901 904 926 -hsync +vsync"
  [1920x1080_75]="220.64 1920 2056 2264 2608 1080 1081 1084 1128 -hsync +vsync"
  [1920x1080_50]="141.45 1920 2032 2232 2544 1080 1081 1084 1112 -hsync +vsync"
)
# What someone gives a projector instead.
OTHER_MODELINE="108.88 1280 1360 1496 1712 1024 1025 1028 1060 -hsync +vsync"

# Each output that is on, its mode's name and refresh rate:
#   DUMMY0 1920x1080_75 75.00; DUMMY1 1920x1080_60.00 60.00;
current_modes() {
  timeout 5 xrandr --current --verbose | awk '
    /^[A-Za-z0-9-]+ (dis)?connected/ { out = $1; next }
    /^  [^ ].*[*]current/ { name = $1; want = 1; next }
    want && /^ +v:/ { r = $NF; sub(/Hz/, "", r)
                      printf "%s %s %s; ", out, name, r; want = 0 }'
}

expect_modes() {  # modes, what
  local now
  now=$(current_modes)
  [ "$now" = "$1" ] || fail "$2: the modes are \"$now\", expected \"$1\""
  note "$2: $now"
}

expect_nothing_kept() {  # what
  if timeout 5 xprop -root _PARALLEL_LAB_MODE_BEFORE | grep -q " = "; then
    fail "$1: a record is left on the root window"
  fi
}

case $outputs in
  two) XORG_VIRTUAL=3840x2160 start_xorg_dummy 1920x1080 1600x900 1280x1024 ;;
  three) XORG_VIRTUAL=5760x1080 start_xorg_dummy 1920x1080 1600x900 1280x1024 ;;
  *) fail "usage: display_others_test.sh PROGRAM two|three" ;;
esac
timeout 5 xrandr --newmode "$SECOND_MODE" 173.00 1920 2048 2248 2576 \
  1080 1083 1088 1120 -hsync +vsync
for name in "${!MODELINES[@]}"; do
  # shellcheck disable=SC2086
  timeout 5 xrandr --newmode "$name" ${MODELINES[$name]}
  timeout 5 xrandr --addmode DUMMY0 "$name"
done
# shellcheck disable=SC2086
timeout 5 xrandr --newmode 1280x1024_60 $OTHER_MODELINE
for o in DUMMY1 DUMMY2; do
  timeout 5 xrandr --addmode "$o" "$SECOND_MODE"
  timeout 5 xrandr --addmode "$o" 1280x1024_60
done
timeout 5 xrandr >/dev/null  # the dummy outputs are connected once probed

# The layout every case starts from.
desk() {
  timeout 5 xrandr --output DUMMY0 --mode 1920x1080_75 --pos 0x0 --primary \
    --output DUMMY1 --mode "$SECOND_MODE" --pos 1920x0
  if [ "$outputs" = three ]; then
    timeout 5 xrandr --output DUMMY2 --mode "$SECOND_MODE" --pos 3840x0
  fi
}

# One case: the layout, then someone's change, then the layout and modes
# expected after the program. WHEN is "during" or "killed".
run_case() {  # when, what, change (an xrandr command line), layout, modes
  local when=$1 what="$2 ($1)"
  desk
  [ -n "${BEFORE:-}" ] && eval "timeout 5 xrandr $BEFORE"
  start_program "$program"
  expect_modes "${RUNNING_MODES}" "$what: running"
  if [ "$when" = killed ]; then
    kill -s KILL "$PROGRAM_PID"
    expect_program_exit "$what: SIGKILL" 137
    eval "timeout 5 xrandr $3"
    start_program "$program"
    press_button "выход"
    expect_program_exit "$what: \"выход\""
  else
    # The window may be fitted anew meanwhile: the end comes by signal,
    # as by the close box.
    eval "timeout 5 xrandr $3"
    kill -s TERM "$PROGRAM_PID"
    expect_program_exit "$what: SIGTERM"
  fi
  expect_layout "$4" "$what: after"
  expect_modes "$5" "$what: after"
  expect_nothing_kept "$what"
}

P75="DUMMY0 1920x1080_75 75.00;"
P1600="DUMMY0 1600x900_75 75.00;"
S60="$SECOND_MODE 59.96;"
if [ "$outputs" = two ]; then
  RUNNING_MODES="$P1600 DUMMY1 $S60 "
  for when in during killed; do
    BEFORE=
    run_case "$when" "the projector switched off" "--output DUMMY1 --off" \
      "screen 1920x1080; DUMMY0 primary 1920x1080+0+0;" "$P75 "
    run_case "$when" "the projector moved below" "--output DUMMY1 --pos 0x900" \
      "screen 1920x2160; DUMMY0 primary 1920x1080+0+0; DUMMY1 1920x1080+0+1080;" \
      "$P75 DUMMY1 $S60 "
    run_case "$when" "the projector given another mode" \
      "--output DUMMY1 --mode 1280x1024_60" \
      "screen 3200x1080; DUMMY0 primary 1920x1080+0+0; DUMMY1 1280x1024+1920+0;" \
      "$P75 DUMMY1 1280x1024_60 60.00; "
    run_case "$when" "no output primary" "--noprimary" \
      "screen 3840x1080; DUMMY0 1920x1080+0+0; DUMMY1 1920x1080+1920+0;" \
      "$P75 DUMMY1 $S60 "
    run_case "$when" "the projector made primary" "--output DUMMY1 --primary" \
      "screen 3840x1080; DUMMY0 1920x1080+0+0; DUMMY1 primary 1920x1080+1920+0;" \
      "$P75 DUMMY1 $S60 "
    run_case "$when" "the primary switched off" "--output DUMMY0 --off" \
      "screen 1920x1080; DUMMY1 1920x1080+0+0;" "DUMMY1 $S60 "
    # Switched on while the program runs, or after the kill.
    BEFORE="--output DUMMY1 --off"
    RUNNING_MODES="$P1600 " run_case "$when" "the projector switched on" \
      "--output DUMMY1 --mode $SECOND_MODE --right-of DUMMY0" \
      "screen 3840x1080; DUMMY0 primary 1920x1080+0+0; DUMMY1 1920x1080+1920+0;" \
      "$P75 DUMMY1 $S60 "
  done
  BEFORE=
  # The primary moved and given a mode of its own while the program runs:
  # the old primary back, the new one's mode stands.
  run_case during "the projector made primary at 1280x1024" \
    "--output DUMMY1 --primary --mode 1280x1024_60" \
    "screen 3200x1080; DUMMY0 1920x1080+0+0; DUMMY1 primary 1280x1024+1920+0;" \
    "$P75 DUMMY1 1280x1024_60 60.00; "

  # A primary narrower than 1600: the projector beside it moves out to the
  # grown edge while the program runs, and back after; no overlap.
  desk
  timeout 5 xrandr --output DUMMY0 --mode 1280x1024 --rate 60.02 \
    --output DUMMY1 --pos 1280x0
  start_program "$program"
  expect_layout "screen 3520x1080; DUMMY0 primary 1600x900+0+0; DUMMY1 1920x1080+1600+0;" \
    "a 1280-wide primary, running"
  press_button "выход"
  expect_program_exit "a 1280-wide primary"
  expect_layout "screen 3200x1080; DUMMY0 primary 1280x1024+0+0; DUMMY1 1920x1080+1280+0;" \
    "a 1280-wide primary, after"
  expect_modes "DUMMY0 1280x1024 60.02; DUMMY1 $S60 " "a 1280-wide primary, after"

  # The rates: the primary's own, then 60 Hz; none changed when the size
  # is already right.
  timeout 5 xrandr --output DUMMY1 --off
  for rate in 1920x1080_50:1600x900_50:50.00 1920x1080_75:1600x900_75:75.00 \
    1920x1080:1600x900_60:60.00; do
    IFS=: read -r from to hz <<<"$rate"
    timeout 5 xrandr --output DUMMY0 --mode "$from"
    before=$(current_modes)
    start_program "$program"
    expect_modes "DUMMY0 $to $hz; " "from $before"
    press_button "выход"
    expect_program_exit "from $before"
    expect_modes "$before" "from $before: after"
  done
  timeout 5 xrandr --output DUMMY0 --mode 1600x900_60
  start_program "$program"
  expect_modes "DUMMY0 1600x900_60 60.00; " "started at 1600x900 / 60 Hz"
  kill -s TERM "$PROGRAM_PID"
  expect_program_exit "started at 1600x900 / 60 Hz"
  expect_modes "DUMMY0 1600x900_60 60.00; " "started at 1600x900 / 60 Hz: after"
  expect_nothing_kept "started at 1600x900 / 60 Hz"

  # The very mode before taken from the output while the program runs:
  # the same size comes back at the rate nearest to 60 Hz, and the record
  # goes all the same.
  desk
  timeout 5 xrandr --output DUMMY1 --off
  start_program "$program"
  timeout 5 xrandr --delmode DUMMY0 1920x1080_75
  press_button "выход"
  expect_program_exit "the mode before deleted"
  expect_modes "DUMMY0 1920x1080 59.96; " "the mode before deleted: after"
  expect_nothing_kept "the mode before deleted"
else
  RUNNING_MODES="$P1600 DUMMY1 $S60 DUMMY2 $S60 "
  THREE="DUMMY0 primary 1920x1080+0+0; DUMMY1 1920x1080+1920+0; DUMMY2 1920x1080+3840+0;"
  for when in during killed; do
    BEFORE=
    run_case "$when" "the middle output switched off" "--output DUMMY1 --off" \
      "screen 5760x1080; DUMMY0 primary 1920x1080+0+0; DUMMY2 1920x1080+3840+0;" \
      "$P75 DUMMY2 $S60 "
    run_case "$when" "the last output given another mode" \
      "--output DUMMY2 --mode 1280x1024_60" \
      "screen 5120x1080; DUMMY0 primary 1920x1080+0+0; DUMMY1 1920x1080+1920+0; DUMMY2 1280x1024+3840+0;" \
      "$P75 DUMMY1 $S60 DUMMY2 1280x1024_60 60.00; "
    run_case "$when" "the last output made primary" "--output DUMMY2 --primary" \
      "screen 5760x1080; DUMMY0 1920x1080+0+0; DUMMY1 1920x1080+1920+0; DUMMY2 primary 1920x1080+3840+0;" \
      "$P75 DUMMY1 $S60 DUMMY2 $S60 "
  done
  run_case during "nobody else" "--output DUMMY1 --pos 1600x0" \
    "screen 5760x1080; $THREE" "$P75 DUMMY1 $S60 DUMMY2 $S60 "
fi
