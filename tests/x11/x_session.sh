# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for tests that drive the real program on an X server of their own.
# Sourced by the test scripts in this folder. Each test starts its servers on
# free display numbers, starts the program, and on any exit stops exactly
# the processes it started (by their ids) and removes its scratch folder.
# Every wait has a deadline, and the whole script runs under `timeout`, so
# nothing hangs.

set -euo pipefail

# The whole test under a deadline; TERM from `timeout` runs the cleanup.
if [ -z "${X_SESSION_DEADLINE:-}" ]; then
  export X_SESSION_DEADLINE=1
  exec timeout -k 10 "${X_TEST_SECONDS:-240}" bash "$0" "$@"
fi

# The program must take the test's own X server, whatever the caller's
# environment says.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

CAPTION="Лабораторные работы, 8 класс"
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/x_test.XXXXXX")
export XDG_RUNTIME_DIR=$SCRATCH
chmod 700 "$SCRATCH"
STARTED_PIDS=()
PROGRAM_PID=

x_cleanup() {
  local pid
  for pid in ${PROGRAM_PID:-} "${STARTED_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in ${PROGRAM_PID:-} "${STARTED_PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$SCRATCH"
}
trap x_cleanup EXIT
trap 'exit 143' TERM INT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

note() { echo "-- $*"; }

# Exit status 77 tells CTest the test was skipped (SKIP_RETURN_CODE).
skip() {
  echo "SKIP: $*"
  exit 77
}

# Polls a command until it succeeds or the seconds run out.
wait_until() {  # seconds, command...
  local tenths=$(($1 * 10))
  shift
  local i
  for ((i = 0; i < tenths; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

display_free() {  # number
  [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]
}

# Our server is up on that display: it is alive, it holds the display's
# lock (so a concurrent test's server on the same number is not taken for
# it), and it answers.
server_up() {  # number, pid
  kill -0 "$2" 2>/dev/null &&
    [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock")" = "$2" ] &&
    timeout 5 xdpyinfo -display ":$1" >/dev/null 2>&1
}

# Starts an X server on a free display in 110..199 and sets DISPLAY. The
# server command gets the display as its first argument. A number taken by
# a concurrent test between the check and the start makes the server exit;
# the next number is tried then.
start_server() {  # log-name, server command...
  local log=$SCRATCH/$1.log
  shift
  local first=$((110 + RANDOM % 90)) n number pid
  for ((n = 0; n < 90; n++)); do
    number=$((110 + (first - 110 + n) % 90))
    display_free "$number" || continue
    "$1" ":$number" "${@:2}" >"$log" 2>&1 &
    pid=$!
    local tenths
    for ((tenths = 0; tenths < 150; tenths++)); do
      if server_up "$number" "$pid"; then
        STARTED_PIDS+=("$pid")
        export DISPLAY=":$number"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break  # lost the number: try the next
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  cat "$log" >&2
  fail "no X server could be started ($1)"
}

start_xvfb() {  # WIDTHxHEIGHT, [bits a pixel, 24 unless told]
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  start_server xvfb Xvfb -noreset -nolisten tcp -screen 0 "$1x${2:-24}"
}

# IceWM on the current server, as a pupil's desktop has a window manager;
# returns once it has taken the screen.
start_icewm() {
  command -v icewm >/dev/null || skip "IceWM is not installed"
  HOME=$SCRATCH icewm >"$SCRATCH/icewm.log" 2>&1 &
  STARTED_PIDS+=("$!")
  wait_until 20 sh -c 'timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' ||
    fail "IceWM did not start"
}

# Xorg with the dummy video driver: a screen that lists several sizes, so
# that a mode switch really happens. The first mode is the starting size.
# With XORG_VIRTUAL=WIDTHxHEIGHT the screen can grow to that size (room for
# a second output).
start_xorg_dummy() {  # mode...
  command -v Xorg >/dev/null || skip "Xorg is not installed"
  [ "$(id -u)" -eq 0 ] || skip "Xorg with the dummy driver needs root"
  local modes="" m virtual="" video_ram=16384
  for m in "$@"; do modes+=" \"$m\""; done
  if [ -n "${XORG_VIRTUAL:-}" ]; then
    virtual="Virtual ${XORG_VIRTUAL/x/ }"
    video_ram=32768  # kilobytes: 3840 × 1080 at 4 bytes a pixel needs 16200
  fi
  cat >"$SCRATCH/xorg.conf" <<EOF
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam $video_ram
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    $virtual
    Modes$modes
  EndSubSection
EndSection
EOF
  start_server xorg Xorg -config "$SCRATCH/xorg.conf" -noreset -nolisten tcp \
    -logfile "$SCRATCH/xorg-server.log"
}

# A teacher's desk: Xorg with the dummy driver and two outputs side by
# side, DUMMY0 (primary) and DUMMY1 to its right, each at 1920x1080, on a
# 3840x1080 screen; 1600x900 and 1280x1024 listed too.
SECOND_MODE=1920x1080_60.00
SIDE_BY_SIDE="screen 3840x1080; DUMMY0 primary 1920x1080+0+0; DUMMY1 1920x1080+1920+0;"
start_xorg_two_outputs() {
  XORG_VIRTUAL=3840x1080 start_xorg_dummy 1920x1080 1600x900 1280x1024
  timeout 5 xrandr --newmode "$SECOND_MODE" 173.00 1920 2048 2248 2576 \
    1080 1083 1088 1120 -hsync +vsync
  timeout 5 xrandr --addmode DUMMY1 "$SECOND_MODE"
  two_outputs_side_by_side
  # The dummy driver calls an output connected once it is probed.
  timeout 5 xrandr >/dev/null
}

# Both outputs on again at 1920x1080, DUMMY0 primary at the left.
two_outputs_side_by_side() {
  timeout 5 xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --primary \
    --output DUMMY1 --mode "$SECOND_MODE" --right-of DUMMY0
  expect_layout "$SIDE_BY_SIDE" "two outputs side by side"
}

# Stops the server started last and forgets its display.
stop_server() {
  local last=$((${#STARTED_PIDS[@]} - 1))
  local pid=${STARTED_PIDS[$last]}
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  unset "STARTED_PIDS[$last]"
  STARTED_PIDS=("${STARTED_PIDS[@]}")
}

screen_size() {  # prints WIDTHxHEIGHT of the current screen
  timeout 5 xrandr --current |
    sed -n 's/^Screen 0:.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

# The screen's size, then each output that is on, with its
# place, its rotation when turned, and whether it is the primary:
#   screen 3840x1080; DUMMY0 primary 1600x900+0+0; DUMMY1 1920x1080+1920+0;
display_layout() {
  timeout 5 xrandr --current | awk '
    /^Screen 0:/ { s = $0; sub(/.* current /, "", s); sub(/,.*/, "", s)
                   gsub(/ /, "", s); printf "screen %s;", s }
    / (dis)?connected ([a-z]+ )?[0-9]+x[0-9]+[+]/ { s = $0
                   sub(/ *[(].*/, "", s); sub(/ [0-9]+mm x [0-9]+mm.*/, "", s)
                   sub(/ (dis)?connected/, "", s); printf " %s;", s }'
}

expect_layout() {  # layout, what
  local now
  now=$(display_layout)
  [ "$now" = "$1" ] || fail "$2: the display is \"$now\", expected \"$1\""
  note "$2: $now"
}

expect_screen_size() {  # WIDTHxHEIGHT, what
  local now
  now=$(screen_size)
  [ "$now" = "$1" ] || fail "$2: screen is $now, expected $1"
  note "$2: screen $now"
}

# Starts the program and waits for its window; sets PROGRAM_PID and WIN.
# The command may be a launcher that execs the program (env ... PROGRAM).
start_program() {  # program, or command...
  "$@" >"$SCRATCH/program.log" 2>&1 &
  PROGRAM_PID=$!
  # Only a mapped window counts: Wine creates its X window before it has
  # placed and sized it for showing.
  find_window() {
    WIN=$(timeout 5 xdotool search --onlyvisible --name "^$CAPTION\$" | head -n 1)
    [ -n "$WIN" ]
  }
  if ! wait_until 30 find_window; then
    cat "$SCRATCH/program.log" >&2
    fail "no window captioned \"$CAPTION\""
  fi
  find_window
  # Drawn and settled: the first frame has reached the screen.
  wait_until 10 timeout 5 xwininfo -id "$WIN" || fail "window $WIN vanished"
  sleep 0.5
  note "window $WIN is up"
}

# Waits for the program to end and checks its exit status (0 unless told).
expect_program_exit() {  # what, [status]
  local status=0 expected=${2:-0}
  wait_until 20 sh -c "! kill -0 $PROGRAM_PID" ||
    fail "$1: the program is still running"
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  if [ "$status" -ne "$expected" ]; then
    cat "$SCRATCH/program.log" >&2
    fail "$1: the program ended with status $status, expected $expected"
  fi
  if grep -q "runtime error\|AddressSanitizer" "$SCRATCH/program.log"; then
    cat "$SCRATCH/program.log" >&2
    fail "$1: sanitizer report"
  fi
  note "$1: the program ended with status $status"
}

expect_program_running() {  # what
  sleep 0.3
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1: the program has ended"
  timeout 5 xwininfo -id "$WIN" >/dev/null 2>&1 || fail "$1: window gone"
}

# Waits until the program's window stays put: after a change to the
# display the program fits it again, and a click must wait for that.
window_settled() {
  local before after
  sleep 0.5
  before=$(timeout 5 xwininfo -id "$WIN" | grep -E "Absolute|Width|Height")
  sleep 0.3
  after=$(timeout 5 xwininfo -id "$WIN" | grep -E "Absolute|Width|Height")
  [ "$before" = "$after" ]
}
settle_window() {
  wait_until 10 window_settled || fail "the window keeps moving"
}

# The program's window (WIN) on the screen, its client area: sets WX WY
# (the top-left corner) and WW WH (the size).
window_geometry() {
  local info
  info=$(timeout 5 xwininfo -id "$WIN")
  WX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  WY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WW=$(sed -n 's/^ *Width: *//p' <<<"$info")
  WH=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

click() {  # x, y
  # No --sync: it waits for a motion, and there is none when the pointer
  # already rests there.
  timeout 5 xdotool mousemove --window "$WIN" "$1" "$2" sleep 0.05 click 1
  sleep 0.2
}

# Where a control of the task page lies in the window: the page frame sits
# at 8, 8 in the client area and its controls are placed relative to it.
click_on_page() {  # x, y relative to the page frame
  click $((8 + $1)) $((8 + $2))
}

# The bar buttons, at their centres (top 708, height 28).
press_button() {  # caption
  case $1 in
    "титульный лист") click $((12 + 189 / 2)) 722 ;;
    "ход работы") click $((220 + 80)) 722 ;;
    "задание") click $((396 + 80)) 722 ;;
    "вопросы") click $((572 + 80)) 722 ;;
    "выход") click $((1384 + 80)) 722 ;;
    *) fail "no button \"$1\"" ;;
  esac
}

# Keys go to the window that holds the X input focus. There is no window
# manager, so the test gives it the focus itself, as soon as the window can
# take it (under Wine it is mapped again after the program's mode change).
focus_window() {
  wait_until 10 timeout 5 xdotool windowfocus --sync "$WIN" ||
    timeout 5 xdotool windowfocus "$WIN"
  sleep 0.2
}

key() {  # keysym...
  timeout 5 xdotool key --delay 30 "$@"
  sleep 0.1
}

type_text() {  # text
  timeout 10 xdotool type --delay 40 "$1"
  sleep 0.1
}
