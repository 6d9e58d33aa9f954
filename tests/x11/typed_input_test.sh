#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Characters composed on a real X server go through the entry filter and
# the typing limit like any other typed character. Under the US
# international layout with Compose on the right Alt key, each case's keys
# are typed into a field of the task page; the field must then look
# exactly as it does with the expected text typed plainly: the same field,
# the same pixels.
# Usage: typed_input_test.sh PROGRAM
# With X_TEST_SHOTS=DIR the field's pictures are kept in DIR.
source "$(dirname "$0")/x_session.sh"
program=$1
shots=${X_TEST_SHOTS:-$SCRATCH/shots}
mkdir -p "$shots"
command -v setxkbmap >/dev/null || skip "setxkbmap is not installed"

# Edit1 and Edit2 (5 typed characters at most), left top width height on
# the task page.
declare -A FIELD=([Edit1]="533 637 97 33" [Edit2]="640 637 89 33")

# field | keys (xdotool key names) | the text they must give
CASES=(
  "Edit1|1 dead_acute e dead_acute e dead_acute e dead_acute e dead_acute e dead_acute e|1"
  "Edit2|1 Multi_key 1 2 2|12"
  "Edit1|1 Multi_key minus minus minus 2|12"
  "Edit2|2 Multi_key period period 5|25"
  "Edit1|1 2 3 4 dead_acute e 5 6|12345"
  "Edit2|1 2 3 4 Multi_key 1 2 5|12345"
  "Edit1|3 comma 1 ctrl+BackSpace ctrl+BackSpace|3,1"
  "Edit2|1 period dead_acute space dead_grave a 5|1,5"
)

# Empties the field with keys that type no character, then leaves the
# focus on a bar button so that no caret shows.
clear_field() {  # name
  local -a r=(${FIELD[$1]})
  click_on_page $((r[0] + r[2] / 2)) $((r[1] + r[3] / 2))
  key End shift+Home Delete
}

field_shot() {  # name, file
  local -a r=(${FIELD[$1]})
  press_button "задание"  # takes the focus; the page stays
  sleep 0.3
  timeout 10 import -window "$WIN" -crop "${r[2]}x${r[3]}+$((8 + r[0]))+$((8 + r[1]))" \
    +repage "$2"
}

start_xvfb 1600x900
timeout 5 setxkbmap us -variant intl -option compose:ralt
start_program "$program"
focus_window
press_button "задание"
n=0
for c in "${CASES[@]}"; do
  IFS='|' read -r field keys expected <<<"$c"
  n=$((n + 1))
  clear_field "$field"
  # shellcheck disable=SC2086
  key $keys
  field_shot "$field" "$shots/typed_$n.png"
  clear_field "$field"
  type_text "$expected"
  field_shot "$field" "$shots/expected_$n.png"
  diff=$(compare -metric AE "$shots/typed_$n.png" "$shots/expected_$n.png" null: 2>&1 || true)
  [ "$diff" = 0 ] || fail "case $n: $field after \"$keys\" does not show \"$expected\" ($diff pixels differ)"
  note "case $n: $field after \"$keys\" shows \"$expected\""
done
press_button "выход"
press_button "выход"
expect_program_exit "\"выход\" twice"
