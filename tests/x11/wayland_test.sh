#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop with no X display: weston's headless
# backend (drawing with pixman, so that its screenshooter sees the
# windows), DISPLAY unset, WAYLAND_DISPLAY set. The program starts through
# the toolkit's Wayland plugin, its display-mode request is refused without
# a word (there is no XRandR), and its window is drawn: at its own
# 1584 pixels wide on 1600 × 900, uniformly smaller (1017) on 1024 × 768.
# SIGTERM closes it with status 0.
# Then a desktop session as GNOME's and KDE's are: weston with Xwayland,
# both DISPLAY and WAYLAND_DISPLAY set. The program takes Wayland and makes
# no X11 call at all (strace sees no connection to an X socket, and
# weston, which starts Xwayland only for a client that connects, never
# starts it); one window is drawn; a second start says on stderr and in a
# message box that the lab is already open, and opens no window of its
# own; after the first has ended, a start opens its window again.
# Usage: wayland_test.sh PROGRAM
# With X_TEST_SHOTS=DIR the screenshots are kept in DIR.
source "$(dirname "$0")/x_session.sh"
program=$1
unset DISPLAY
command -v weston >/dev/null || skip "weston is not installed"
command -v weston-screenshooter >/dev/null || skip "no weston-screenshooter"
shots=${X_TEST_SHOTS:-$SCRATCH/shots}
mkdir -p "$shots"

# weston on a socket of its own in the scratch folder (XDG_RUNTIME_DIR);
# --debug lets the screenshooter in.
start_weston() {  # width, height
  export WAYLAND_DISPLAY=lab-test-$1x$2
  weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --width="$1" --height="$2" \
    >"$SCRATCH/weston-$1x$2.log" 2>&1 &
  STARTED_PIDS+=("$!")
  wait_until 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    fail "weston did not start: $(cat "$SCRATCH/weston-$1x$2.log")"
}

# The window's white client area in a screenshot, below weston's panel:
# prints "WIDTH LEFT" of the pure white pixels' bounds.
white_bounds() {  # png, screen width, screen height
  timeout 20 convert "$1" -crop "$2x$(($3 - 32))+0+32" +repage \
    -fill black +opaque white -trim -format "%w %X" info: 2>/dev/null | tr -d +
}

# Screenshots until the window is drawn; sets WHITE_WIDTH and WHITE_LEFT.
window_drawn() {  # screen width, screen height
  local shot bounds
  rm -f "$SCRATCH"/wayland-screenshot-*.png
  (cd "$SCRATCH" && timeout 10 weston-screenshooter) || return 1
  shot=$(ls "$SCRATCH"/wayland-screenshot-*.png) || return 1
  bounds=$(white_bounds "$shot" "$1" "$2") || return 1
  read -r WHITE_WIDTH WHITE_LEFT <<<"$bounds"
  mv "$shot" "$shots/wayland_$1x$2.png"
  [ "$WHITE_WIDTH" -gt 500 ]
}

run_on() {  # width, height, expected width of the client area
  start_weston "$1" "$2"
  "$program" >"$SCRATCH/program.log" 2>&1 &
  PROGRAM_PID=$!
  local tries
  for ((tries = 0; tries < 60; tries++)); do
    kill -0 "$PROGRAM_PID" 2>/dev/null ||
      fail "$1x$2: the program ended: $(cat "$SCRATCH/program.log")"
    window_drawn "$1" "$2" && break
    sleep 0.5
  done
  [ "$tries" -lt 60 ] || fail "$1x$2: no window drawn"
  sleep 0.5
  window_drawn "$1" "$2" || fail "$1x$2: the window is gone"
  note "$1x$2: the client area is $WHITE_WIDTH wide from $WHITE_LEFT"
  [ "$WHITE_WIDTH" -eq "$3" ] ||
    fail "$1x$2: the client area is $WHITE_WIDTH wide, expected $3"
  if [ "$WHITE_LEFT" -le 0 ] || [ $((WHITE_LEFT + WHITE_WIDTH)) -ge "$1" ]; then
    fail "$1x$2: the window runs off the screen"
  fi
  if grep -q "^parallel_lab:" "$SCRATCH/program.log"; then
    fail "$1x$2: the program complained: $(cat "$SCRATCH/program.log")"
  fi
  kill -s TERM "$PROGRAM_PID"
  expect_program_exit "$1x$2: SIGTERM"
  stop_server
  unset WAYLAND_DISPLAY
}

run_on 1600 900 1584
run_on 1024 768 1017

# weston with Xwayland; sets DISPLAY to the display it listens on.
start_weston_with_xwayland() {
  export WAYLAND_DISPLAY=lab-test-xwayland
  weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
    --xwayland --socket="$WAYLAND_DISPLAY" --width=1600 --height=900 \
    >"$SCRATCH/weston-xwayland.log" 2>&1 &
  STARTED_PIDS+=("$!")
  wait_until 30 grep -q "xserver listening on display" "$SCRATCH/weston-xwayland.log" ||
    skip "weston has no Xwayland: $(tail -n 3 "$SCRATCH/weston-xwayland.log")"
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
    "$SCRATCH/weston-xwayland.log")
  export DISPLAY
}

# How many windows' worth of white the screenshot shows: the window's
# client area is one block of white at least 500 pixels wide.
command -v Xwayland >/dev/null || skip "Xwayland is not installed"
start_weston_with_xwayland
note "weston with Xwayland: DISPLAY=$DISPLAY WAYLAND_DISPLAY=$WAYLAND_DISPLAY"
tracer=()
# LeakSanitizer cannot run under ptrace: the traced run goes without it
# (the last start below still has it).
command -v strace >/dev/null &&
  tracer=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    strace -f -qq -e trace=connect -o "$SCRATCH/connect.log")
"${tracer[@]}" "$program" >"$SCRATCH/program.log" 2>&1 &
PROGRAM_PID=$!
wait_until 30 window_drawn 1600 900 || fail "Xwayland session: no window drawn"
note "Xwayland session: the client area is $WHITE_WIDTH wide from $WHITE_LEFT"
[ "$WHITE_WIDTH" -eq 1584 ] || fail "Xwayland session: $WHITE_WIDTH wide"
mv "$shots/wayland_1600x900.png" "$shots/wayland_xwayland_session.png"

timeout 30 "$program" >"$SCRATCH/second.log" 2>&1 &
second=$!
wait_until 20 grep -q "уже открыта" "$SCRATCH/second.log" ||
  fail "second start: $(cat "$SCRATCH/second.log")"
note "second start: $(cat "$SCRATCH/second.log")"
sleep 1
(cd "$SCRATCH" && timeout 10 weston-screenshooter) &&
  mv "$SCRATCH"/wayland-screenshot-*.png "$shots/wayland_second_start.png"
kill -0 "$second" 2>/dev/null || fail "second start: no message box"
kill -s TERM "$second"
wait "$second" 2>/dev/null || true

# Under strace the program is strace's child: the signal goes to it.
traced=$PROGRAM_PID
[ ${#tracer[@]} -gt 0 ] && traced=$(pgrep -P "$PROGRAM_PID" | head -n 1)
kill -s TERM "$traced"
expect_program_exit "Xwayland session: SIGTERM"
if [ ${#tracer[@]} -gt 0 ]; then
  if grep -q "X11-unix\|:6000" "$SCRATCH/connect.log"; then
    fail "Xwayland session: the program connected to X11: $(grep X11-unix "$SCRATCH/connect.log")"
  fi
  note "Xwayland session: no connection to an X server ($(grep -c connect "$SCRATCH/connect.log") connects, all elsewhere)"
fi
if grep -qi "spawned Xwayland\|xwayland.*launch\|Spawned" "$SCRATCH/weston-xwayland.log"; then
  fail "Xwayland session: weston had to start Xwayland"
fi

# The first has ended: its lock went with it, and a start opens its window.
"$program" >"$SCRATCH/program.log" 2>&1 &
PROGRAM_PID=$!
wait_until 30 window_drawn 1600 900 || fail "after the first ended: no window"
kill -s TERM "$PROGRAM_PID"
expect_program_exit "after the first ended: SIGTERM"
