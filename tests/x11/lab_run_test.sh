#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole lab, end to end, as a pupil works it on a real X server (Xvfb):
# the title page, "ход работы", "задание"; close the switch; the two
# division values and the seven results, some typed with a full stop, some
# wrong first and corrected after deleting "ошибка"; both "проверить";
# "Готово"; "повторить"; "вопросы"; "выход" twice. Each step is judged from
# a screenshot: the text colour in each field's region, the needle and
# switch regions, the results prompt and "Готово". The program must exit
# with status 0.
# Usage: lab_run_test.sh PROGRAM PIXEL_CENSUS [xvfb|xorg]
# The server is Xvfb (1600 × 900) unless the third argument asks for Xorg
# with the dummy driver (1920 × 1080, which the program switches to
# 1600 × 900 while it runs).
# With X_TEST_SHOTS=DIR the screenshots are kept in DIR.
source "$(dirname "$0")/x_session.sh"
program=$1
pixel_census=$2
server=${3:-xvfb}
[ -x "$pixel_census" ] || skip "no pixel census helper ($pixel_census)"
shots=${X_TEST_SHOTS:-$SCRATCH/shots}
mkdir -p "$shots"

# Regions on the task page (left top width height, relative to the page).
declare -A FIELD=(
  [Edit1]="533 637 97 33" [Edit2]="640 637 89 33" [Edit3]="745 637 89 33"
  [Edit4]="845 637 97 33" [Edit5]="952 637 89 33" [Edit6]="1056 637 89 33"
  [Edit7]="1160 637 89 33" [Edit_ca]="56 432 121 33" [Edit_cv]="56 504 121 33")
TABLE=(Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7)
PROMPT="1240 32 279 81"
READY="1264 568 73 27"
SWITCH="56 118 166 153"
# Each needle at zero and on its reading.
NEEDLES=("571 139 42 24" "650 119 37 44" "829 323 41 24" "920 326 35 21"
  "316 203 41 24" "390 180 35 47" "316 483 41 24" "340 461 32 46")

# A screenshot of the window once it has settled: two captures a moment
# apart that differ by no more than the blinking caret of a focused field.
shot() {  # name
  local file=$shots/$1.png previous=$SCRATCH/previous.png n diff
  timeout 10 import -window "$WIN" "$previous"
  for ((n = 0; n < 20; n++)); do
    sleep 0.25
    timeout 10 import -window "$WIN" "$file"
    diff=$(compare -metric AE "$previous" "$file" null: 2>&1 || true)
    [ "$diff" -le 40 ] && break
    cp "$file" "$previous"
  done
  LAST_SHOT=$file
}

# Counts a page region of the last screenshot by colour kind; sets RED,
# GREEN, DARK, MAROON (the prompt's colour) for it.
census() {  # left top width height
  local x=$((8 + $1)) y=$((8 + $2)) counts
  counts=$("$pixel_census" "$LAST_SHOT" "$x" "$y" "$3" "$4")
  read -r _ RED _ GREEN _ DARK _ MAROON _ _ _ _ <<<"$counts"
}

# How many pixels of a page region differ between two screenshots.
region_diff() {  # shot-a shot-b left top width height
  local geometry="$5x$6+$((8 + $3))+$((8 + $4))"
  convert "$shots/$1.png" -crop "$geometry" +repage "$SCRATCH/a.png"
  convert "$shots/$2.png" -crop "$geometry" +repage "$SCRATCH/b.png"
  compare -metric AE "$SCRATCH/a.png" "$SCRATCH/b.png" null: 2>&1 || true
}

# Judged inside the field's black outline.
expect_field() {  # field, black|green|red|empty, when
  local left top width height
  read -r left top width height <<<"${FIELD[$1]}"
  census $((left + 2)) $((top + 2)) $((width - 4)) $((height - 4))
  case $2 in
    green) [ "$GREEN" -ge 20 ] && [ "$RED" -eq 0 ] ;;
    red) [ "$RED" -ge 20 ] && [ "$GREEN" -eq 0 ] ;;
    black) [ "$DARK" -ge 20 ] && [ "$RED" -eq 0 ] && [ "$GREEN" -eq 0 ] ;;
    # At most the caret of the focused field.
    empty) [ "$RED" -eq 0 ] && [ "$GREEN" -eq 0 ] && [ "$DARK" -le 40 ] ;;
  esac || fail "$3: $1 should be $2 (red $RED, green $GREEN, dark $DARK)"
}

expect_label() {  # shown|hidden, name, region..., when
  local state=$1 name=$2
  census $3 $4 $5 $6
  local ink=$((GREEN + MAROON))
  if [ "$state" = shown ]; then
    [ "$ink" -ge 100 ] || fail "$7: $name should show ($ink pixels)"
  else
    [ "$ink" -eq 0 ] || fail "$7: $name should be hidden ($ink pixels)"
  fi
}

# The switch and every needle region: changed (or not) against a shot.
expect_apparatus() {  # changed|same, shot, when
  local region n
  for region in "$SWITCH" "${NEEDLES[@]}"; do
    n=$(region_diff "$2" "$(basename "$LAST_SHOT" .png)" $region)
    if [ "$1" = changed ]; then
      [ "$n" -ge 20 ] || fail "$3: region $region unchanged ($n pixels)"
    else
      [ "$n" -eq 0 ] || fail "$3: region $region differs by $n pixels"
    fi
  done
}

enter() {  # field, text
  local left top width height
  read -r left top width height <<<"${FIELD[$1]}"
  click_on_page $((left + width / 2)) $((top + height / 2))
  type_text "$2"
}

# Deletes what the field shows ("ошибка") the way a pupil does.
clear_field() {  # field, how: backspace|select
  local left top width height
  read -r left top width height <<<"${FIELD[$1]}"
  click_on_page $((left + width / 2)) $((top + height / 2))
  if [ "$2" = backspace ]; then
    key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  else
    key End shift+Home Delete
  fi
}

case $server in
  xvfb) start_xvfb 1600x900 ;;
  xorg) start_xorg_dummy 1920x1080 1600x900 ;;
  *) fail "no server \"$server\"" ;;
esac
start_program "$program"
focus_window

shot title
press_button "ход работы"
shot procedure
[ "$(region_diff title procedure 0 0 1568 690)" -gt 1000 ] ||
  fail "\"ход работы\" did not change the page"
press_button "задание"
shot bench_at_rest
for f in "${!FIELD[@]}"; do expect_field "$f" empty "bench at rest"; done
expect_label hidden prompt $PROMPT "bench at rest"
expect_label hidden "Готово" $READY "bench at rest"

click_on_page 139 194  # the switch
shot switch_closed
expect_apparatus changed bench_at_rest "switch closed"
expect_label shown prompt $PROMPT "switch closed"

enter Edit_ca "0.1"
enter Edit_cv "0,4"
click_on_page $((56 + 60)) $((552 + 14))  # "проверить" of the division values
shot division_checked
expect_field Edit_ca green "division values checked"
expect_field Edit_cv red "division values checked"
clear_field Edit_cv backspace
shot division_cleared
expect_field Edit_cv empty "\"ошибка\" deleted"
enter Edit_cv "0.5"
click_on_page $((56 + 60)) $((552 + 14))
shot division_right
expect_field Edit_ca green "division values corrected"
expect_field Edit_cv green "division values corrected"

enter Edit1 "1.6"
enter Edit2 "0,4"
enter Edit3 "2"
enter Edit4 "5,0"
enter Edit5 "3.125"
enter Edit6 "12,5"
enter Edit7 "2.5"
shot table_typed
for f in "${TABLE[@]}"; do expect_field "$f" black "table typed"; done
click_on_page $((1376 + 80)) $((119 + 14))  # "проверить" of the table
shot table_checked
for f in Edit1 Edit2 Edit3 Edit5 Edit6 Edit7; do
  expect_field "$f" green "table checked"
done
expect_field Edit4 red "table checked (5,0 is not 5)"
expect_label hidden "Готово" $READY "one cell wrong"
expect_field Edit_cv green "table checked (division values keep theirs)"

clear_field Edit4 select
enter Edit4 "5"
click_on_page $((1376 + 80)) $((119 + 14))
shot table_right
for f in "${TABLE[@]}"; do expect_field "$f" green "table corrected"; done
expect_label shown "Готово" $READY "table corrected"

click_on_page $((1376 + 80)) $((158 + 14))  # "повторить"
shot repeated
for f in "${!FIELD[@]}"; do expect_field "$f" empty "after \"повторить\""; done
expect_label hidden prompt $PROMPT "after \"повторить\""
expect_label hidden "Готово" $READY "after \"повторить\""
expect_apparatus same bench_at_rest "after \"повторить\""

press_button "вопросы"
shot questions
[ "$(region_diff repeated questions 0 0 1568 690)" -gt 1000 ] ||
  fail "\"вопросы\" did not change the page"
press_button "выход"
expect_program_running "\"выход\" on the questions page"
shot back_on_title
[ "$(region_diff title back_on_title 0 0 1568 690)" -eq 0 ] ||
  fail "\"выход\" did not bring back the title page"
press_button "выход"
expect_program_exit "\"выход\" on the title page"
