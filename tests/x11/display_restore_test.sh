#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display comes back however the program ends, on Xorg with the dummy
# driver and two outputs side by side (x_session.sh's teacher's desk: the
# primary at the left, a projector at the right, 1920x1080 each). Each case
# starts from that layout, sees the primary at 1600x900 and the projector
# still on beside it while the program runs (the change kept on the root
# window), ends the program its way and expects both outputs,
# their places and the primary as before, with nothing left kept:
#   SIGTERM, SIGINT, SIGHUP, SIGQUIT: the window closes as by its close box
#     (SIGTERM also while the program starts, and once with an earlier
#     version's two-value kept size on the root window, which is dropped);
#   a lost connection (xkill): the toolkit's status 1, the size still back;
#   a second copy while the first runs: it shows the first's window and
#     ends at once, asking nothing; the first closed after it, or told to
#     close as the second starts;
#   SIGKILL: nothing can run, the change stays kept, and the next
#     start and close bring it back;
#   SIGKILL, then 1280x1024 set by hand (`xrandr -s`, which also turns the
#     projector off): the kept change no longer stands, and the next start
#     and close leave the display as it was set by hand.
# (Other people's changes during a run and between a kill and the next
# start are display_others_test.sh's.)
# Started with the primary at 1600x900 the layout stays. Last, the server goes away under a
# copy that ignores SIGINT (its parent said so) and has seen other programs
# change the display: the toolkit's status 1, not a crash. On Xvfb at
# 1024x768, where the window is shown smaller, a second start shows that
# smaller window and SIGTERM closes it.
# Usage: display_restore_test.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
program=$1

# The program as a desktop starts it: no signal ignored (a shell's
# background job would ignore SIGINT and SIGQUIT).
start_as_from_desktop() {
  start_program env --default-signal "$program"
}

# While the program runs with the primary at 1600x900.
RUNNING="screen 3520x1080; DUMMY0 primary 1600x900+0+0; DUMMY1 1920x1080+1600+0;"

# Prints the size before of the change kept on the root window, or nothing.
# The record: a version, the output, the mode before (id, width, height,
# refresh), the mode set.
kept_size() {
  timeout 5 xprop -root _PARALLEL_LAB_MODE_BEFORE |
    sed -n 's/^.* = [0-9]*, [0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\),.*/\1x\2/p'
}

expect_kept() {  # WIDTHxHEIGHT or "nothing", what
  local kept
  kept=$(kept_size)
  [ "${kept:-nothing}" = "$1" ] || fail "$2: kept ${kept:-nothing}, expected $1"
}

# Ends the running program with a signal and checks the way back.
end_by_signal() {  # signal, layout after
  kill -s "$1" "$PROGRAM_PID"
  expect_program_exit "SIG$1"
  expect_layout "$2" "after SIG$1"
  expect_kept nothing "after SIG$1"
}

# A first copy whose window is hidden, then a second start: the second
# must end at once with status 0, having shown the first's window.
second_copy_shows_first() {  # what the first shows, for the messages
  start_as_from_desktop
  timeout 5 xdotool windowunmap --sync "$WIN"
  local status=0
  timeout 30 env --default-signal "$program" >"$SCRATCH/second.log" 2>&1 ||
    status=$?
  [ "$status" -eq 0 ] || fail "second copy, first's $1: status $status"
  timeout 5 xwininfo -id "$WIN" | grep -q "IsViewable" ||
    fail "second copy: the first's $1 is not shown"
  note "second copy: ended with status 0, the first's $1 is shown"
}

# Whether the second copy has ended or shown a window of its own.
second_settled() {  # pid
  ! kill -0 "$1" 2>/dev/null ||
    [ -n "$(timeout 5 xdotool search --pid "$1" --name "^$CAPTION\$")" ]
}

start_xorg_two_outputs

# The two-value size an earlier version kept says nothing of whether it
# still holds: it is deleted, not put back.
timeout 5 xprop -root -f _PARALLEL_LAB_SIZE_BEFORE 32c \
  -set _PARALLEL_LAB_SIZE_BEFORE "1280, 1024"
start_as_from_desktop
if timeout 5 xprop -root _PARALLEL_LAB_SIZE_BEFORE | grep -q " = "; then
  fail "an earlier version's kept size is still there"
fi
end_by_signal TERM "$SIDE_BY_SIDE"

for signal in TERM INT HUP QUIT; do
  start_as_from_desktop
  expect_layout "$RUNNING" "SIG$signal: running"
  expect_kept 1920x1080 "SIG$signal: running"
  [ "$signal" = HUP ] && press_button "задание"  # any page will do
  end_by_signal "$signal" "$SIDE_BY_SIDE"
done

# SIGTERM while the program is still starting: before it has changed
# anything it just ends (143); after, its window closes once shown (0).
for delay in 0.1 0.3 0.6; do
  env --default-signal "$program" >"$SCRATCH/program.log" 2>&1 &
  PROGRAM_PID=$!
  sleep "$delay"
  kill -s TERM "$PROGRAM_PID"
  status=0
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=
  [ "$status" -eq 0 ] || [ "$status" -eq 143 ] ||
    fail "SIGTERM ${delay}s after the start: status $status"
  expect_layout "$SIDE_BY_SIDE" "SIGTERM ${delay}s after the start (status $status)"
  expect_kept nothing "SIGTERM ${delay}s after the start"
done

start_as_from_desktop
timeout 5 xkill -id "$WIN" >/dev/null
expect_program_exit "connection cut by xkill" 1
grep -q "X11 connection broke" "$SCRATCH/program.log" ||
  fail "xkill: the toolkit did not see the connection break"
expect_layout "$SIDE_BY_SIDE" "after xkill"
expect_kept nothing "after xkill"

# A second copy while the first runs; the first's window hidden before, so
# that showing it can be seen.
second_copy_shows_first "window"
expect_program_running "the first copy, after the second"
expect_layout "$RUNNING" "the first copy, after the second"
press_button "выход"
expect_program_exit "the first copy: \"выход\""
expect_layout "$SIDE_BY_SIDE" "second copy closed first, then the first"
expect_kept nothing "second copy closed first, then the first"

# The first told to close just as a second starts: the second either finds
# the first and ends, or starts after it, and is then closed itself.
start_as_from_desktop
kill -s TERM "$PROGRAM_PID"
env --default-signal "$program" >"$SCRATCH/second.log" 2>&1 &
second=$!
expect_program_exit "the first copy: SIGTERM as the second starts"
PROGRAM_PID=$second
wait_until 30 second_settled "$second" || fail "second copy: neither ended nor shown"
if kill -0 "$second" 2>/dev/null; then
  note "the second copy started after the first ended"
  expect_layout "$RUNNING" "the second copy, alone"
  kill -s TERM "$second"
else
  note "the second copy found the first and ended"
fi
expect_program_exit "the second copy"
expect_layout "$SIDE_BY_SIDE" "first closed first, then the second"
expect_kept nothing "first closed first, then the second"

start_as_from_desktop
kill -s KILL "$PROGRAM_PID"
expect_program_exit "SIGKILL" 137
expect_layout "$RUNNING" "after SIGKILL"
expect_kept 1920x1080 "after SIGKILL"
start_as_from_desktop
expect_layout "$RUNNING" "started after SIGKILL"
focus_window
key Escape
expect_program_exit "Esc at the window"
expect_layout "$SIDE_BY_SIDE" "started after SIGKILL, closed"
expect_kept nothing "started after SIGKILL, closed"

# Killed, then an administrator sets 1280x1024 with the one-screen call.
start_as_from_desktop
kill -s KILL "$PROGRAM_PID"
expect_program_exit "SIGKILL, then 1280x1024 by hand" 137
timeout 5 xrandr -s 1280x1024
by_hand="screen 1280x1024; DUMMY0 primary 1280x1024+0+0;"
expect_layout "$by_hand" "1280x1024 set by hand"
start_as_from_desktop
expect_layout "screen 1600x900; DUMMY0 primary 1600x900+0+0;" \
  "started after 1280x1024 by hand"
expect_kept 1280x1024 "started after 1280x1024 by hand"
press_button "выход"
expect_program_exit "\"выход\" after 1280x1024 by hand"
expect_layout "$by_hand" "1280x1024 by hand, after the program"
expect_kept nothing "1280x1024 by hand, after the program"
two_outputs_side_by_side

timeout 5 xrandr --output DUMMY0 --mode 1600x900
start_as_from_desktop
expect_kept nothing "started on 1600x900"
end_by_signal TERM "screen 3840x1080; DUMMY0 primary 1600x900+0+0; DUMMY1 1920x1080+1920+0;"
two_outputs_side_by_side

# A background job of this script: SIGINT is ignored.
start_program "$program"
for _ in 1 2 3; do
  timeout 5 xrandr -s 1920x1080
  timeout 5 xrandr -s 1600x900
done
kill -s INT "$PROGRAM_PID"
expect_program_running "SIGINT ignored by its parent's wish"
stop_server
expect_program_exit "the server went away" 1

# On a screen too small for it the window is shown smaller, in a view of
# its own: that is the window a second start shows, and a signal closes.
start_xvfb 1024x768
second_copy_shows_first "smaller window"
end_by_signal TERM "screen 1024x768; screen 1024x768+0+0;"
