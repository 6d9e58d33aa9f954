#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The display comes back under Wine, however the program ends, on Xorg with
# the dummy driver at 1920x1080 with 1600x900 and 1280x1024 (at 60, 75
# and 85 Hz) listed. The whole run is one Wine session (one wineserver,
# kept up), as one Windows logon is: the mode the program keeps while its
# change is in force lives as long as it does.
#   a mode set by hand and not stored (1280x1024 at 75 Hz, flags 0, the
#     stored mode still 1920x1080): the close brings back that mode, its
#     rate too; so does the start after a kill -9 of such a run;
#   a second copy while the first runs: it ends at once with status 0 and
#     no window of its own, the screen stays 1600x900, the first goes on
#     and its "выход" twice brings 1920x1080 back;
#   the program ended hard (kill -9 of its process, taskkill /f, and
#     Wine's end of every process without cleanup, wineboot --kill:
#     TerminateProcess, no message): the screen stays 1600x900; the next
#     start finds the kept 1920x1080, and its close (Esc) brings it back;
#   taskkill without /f (WM_CLOSE to the window): as the close box, also
#     just as a second copy starts (whatever runs is closed);
#   the session's end, Wine's logoff and shutdown with cleanup (wineboot
#     --end-session, --shutdown --end-session and --end-session --kill:
#     WM_QUERYENDSESSION to every top-level window, then WM_ENDSESSION,
#     then the processes still running are ended): 1920x1080. wineboot
#     --shutdown alone sends nothing and ends nothing (it only skips
#     wineboot's start-up work): the program runs on at 1600x900;
#   Wine's own end (wineserver -k) under a running program: Wine keeps
#     nothing of the session, so the next start finds only 1600x900 and
#     its close leaves 1600x900 (the README's troubleshooting says what to
#     do); xrandr brings the screen back.
# With X_TEST_SHOTS=DIR the screen after the second copy is kept in DIR.
# Usage: session_wine_test.sh BUILD PROGRAM.exe SET_DISPLAY_MODE.exe
source "$(dirname "$0")/../x11/x_session.sh"
tools=$(cd "$(dirname "$0")/../../tools/windows" && pwd)
build=$1
exe=$2
set_display_mode=$3
"$tools/wine_prefix.sh" "$build"
source "$tools/wine_env.sh" "$build"

start_xorg_dummy 1920x1080 1600x900 1280x1024
expect_screen_size 1920x1080 "server started"
# One session for the whole run, ended with the test.
trap 'wineserver -k 2>/dev/null || true; x_cleanup' EXIT
wineserver -p

start() {  # what
  start_program wine "$exe"
  expect_screen_size 1600x900 "$1: running"
}

# The refresh rate of the primary's mode in force, in whole hertz.
refresh_rate() {
  timeout 5 xrandr --current |
    sed -n 's/^ *[0-9]*x[0-9]* .* \([0-9]*\)\.[0-9]*\*.*/\1/p' | head -n 1
}

timeout 30 wine "$set_display_mode" 1280 1024 75 >/dev/null ||
  fail "1280x1024 at 75 Hz not set"
expect_screen_size 1280x1024 "set by hand"
[ "$(refresh_rate)" = 75 ] || fail "set by hand: $(refresh_rate) Hz, expected 75"
start "set by hand"
focus_window
key Escape
expect_program_exit "set by hand: Esc"
expect_screen_size 1280x1024 "set by hand, after Esc"
[ "$(refresh_rate)" = 75 ] || fail "set by hand, after Esc: $(refresh_rate) Hz, expected 75"
start "set by hand, then kill -9"
kill -9 "$PROGRAM_PID"
expect_program_exit "set by hand: kill -9" 137
expect_screen_size 1600x900 "set by hand: after kill -9"
start "set by hand: the start after kill -9"
focus_window
key Escape
expect_program_exit "set by hand: Esc after kill -9"
expect_screen_size 1280x1024 "set by hand: the start after kill -9, closed"
[ "$(refresh_rate)" = 75 ] || fail "after kill -9, closed: $(refresh_rate) Hz, expected 75"
timeout 30 wine "$set_display_mode" 1920 1080 >/dev/null || fail "1920x1080 not set"
expect_screen_size 1920x1080 "set back by hand"

# The program's process is the one `wine` became.
start "two copies"
status=0
timeout 30 wine "$exe" >"$SCRATCH/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "second copy: status $status"
windows=$(timeout 5 xdotool search --onlyvisible --name "^$CAPTION\$" | wc -l)
[ "$windows" -eq 1 ] || fail "second copy: $windows windows shown"
expect_program_running "the first copy, after the second"
if [ -n "${X_TEST_SHOTS:-}" ]; then
  mkdir -p "$X_TEST_SHOTS"
  timeout 10 import -window root "$X_TEST_SHOTS/second_copy.png"
fi
expect_screen_size 1600x900 "the first copy, after the second"
press_button "выход"
press_button "выход"
expect_program_exit "the first copy: \"выход\" twice"
expect_screen_size 1920x1080 "after the first copy's \"выход\""

# Ends the program through Wine's own command and waits for it to end,
# whatever its status (Windows' taskkill ends it with status 1, Wine's with
# 0).
end_with() {  # what, command...
  local what=$1
  shift
  timeout 30 wine "$@" >/dev/null 2>&1 || fail "$what did not run"
  wait_until 20 sh -c "! kill -0 $PROGRAM_PID" ||
    fail "$what: the program is still running"
  wait "$PROGRAM_PID" || true
  PROGRAM_PID=
}

for way in "kill -9" "taskkill /f" "wineboot --kill"; do
  start "$way"
  case $way in
    "kill -9")
      kill -9 "$PROGRAM_PID"
      expect_program_exit "kill -9" 137
      ;;
    "taskkill /f") end_with "$way" taskkill /f /im parallel_lab.exe ;;
    *)
      read -ra command <<<"$way"
      end_with "$way" "${command[@]}"
      ;;
  esac
  expect_screen_size 1600x900 "after $way"
  start "the start after $way"
  focus_window
  key Escape
  expect_program_exit "Esc, after $way"
  expect_screen_size 1920x1080 "the start after $way, closed"
done

start "taskkill"
timeout 30 wine taskkill /im parallel_lab.exe >/dev/null 2>&1 ||
  fail "taskkill did not run"
expect_program_exit "taskkill (WM_CLOSE)"
expect_screen_size 1920x1080 "after taskkill"

# The first told to close (WM_CLOSE) just as a second starts: the second
# either finds the first and ends, or starts after it and is closed itself.
start "the first closing as a second starts"
timeout 30 wine taskkill /im parallel_lab.exe >/dev/null 2>&1 ||
  fail "taskkill did not run"
wine "$exe" >"$SCRATCH/second.log" 2>&1 &
second=$!
expect_program_exit "the first copy: WM_CLOSE as the second starts"
PROGRAM_PID=$second
if timeout 5 xdotool search --sync --onlyvisible --name "^$CAPTION\$" >/dev/null 2>&1; then
  note "the second copy started after the first ended"
  timeout 30 wine taskkill /im parallel_lab.exe >/dev/null 2>&1 ||
    fail "taskkill did not run"
fi
expect_program_exit "the second copy"
expect_screen_size 1920x1080 "after both"

for way in "wineboot --end-session" "wineboot --shutdown --end-session" \
  "wineboot --end-session --kill"; do
  start "$way"
  press_button "задание"
  if [ "$way" = "wineboot --shutdown --end-session" ]; then
    timeout 30 wine wineboot --shutdown >/dev/null 2>&1 ||
      fail "wineboot --shutdown did not run"
    expect_program_running "wineboot --shutdown alone"
    expect_screen_size 1600x900 "wineboot --shutdown alone"
  fi
  read -ra command <<<"$way"
  end_with "$way" "${command[@]}"
  expect_screen_size 1920x1080 "after $way"
done

start "wineserver -k"
wineserver -k
wait_until 20 sh -c "! kill -0 $PROGRAM_PID" || fail "wineserver -k: the program is still running"
wait "$PROGRAM_PID" || true
PROGRAM_PID=
expect_screen_size 1600x900 "after wineserver -k"
wineserver -p
start "the start after wineserver -k"
focus_window
key Escape
expect_program_exit "Esc, after wineserver -k"
expect_screen_size 1600x900 "the start after wineserver -k, closed (Wine kept nothing)"
timeout 5 xrandr -s 1920x1080
expect_screen_size 1920x1080 "xrandr after wineserver -k"
echo "PASS"
