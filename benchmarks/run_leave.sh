#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Leaving the program: the time from the click on "выход" (on the title
# page, where it closes the window) to the window gone from the screen,
# to the display back at its own size, and to the process ended. Runs on
# Xorg with the dummy driver (1920x1080, with 1600x900 listed), where the
# program's display-mode request really changes the screen, so the size
# asked back at the close takes the time it takes on a real display.
#
#   benchmarks/run_leave.sh PROGRAM [RUNS] [BEFORE_PROGRAM]
#
# PROGRAM is the Linux build's parallel_lab or a Windows build's
# parallel_lab.exe (run under Wine in its build folder's prefix, whose
# wineserver stays up between runs as Windows' own would). A second program
# of an earlier version, if given, takes turns with the first in the same
# rounds, so the two are measured side by side. A window counts as gone once
# `xdotool search --onlyvisible` no longer finds it (it is unmapped or
# destroyed); it is asked every 20 ms or so (each question is an xdotool
# run). Prints the medians.
#
# The rounds run twice: on the bare server, as the tests run, and with a
# window manager (twm). Wine hides a window it has given to a window
# manager only once the manager has taken it (WM_STATE), and waits 2 s for
# that when there is none: without one the hide itself takes those 2 s,
# whatever the program does.
# Many rounds of a program under Wine outlast the tests' own deadline.
export X_TEST_SECONDS=${X_TEST_SECONDS:-1800}
source "$(dirname "$0")/../tests/x11/x_session.sh"
program=$(realpath "${1:?usage: run_leave.sh PROGRAM [RUNS] [BEFORE_PROGRAM]}")
runs=${2:-15}
before=${3:+$(realpath "$3")}
names=(ours)
programs=("$program")
if [[ -n $before ]]; then
  names+=(before)
  programs+=("$before")
fi
for p in "${programs[@]}"; do [[ -e $p ]] || fail "missing $p"; done

start_xorg_dummy 1920x1080 1600x900
if [[ $program == *.exe ]]; then
  tools=$(cd "$(dirname "$0")/../tools/windows" && pwd)
  build=$(dirname "$program")
  "$tools/wine_prefix.sh" "$build"
  source "$tools/wine_env.sh" "$build"
  trap 'wineserver -k 2>/dev/null || true; x_cleanup' EXIT
  wineserver -p
  # The session's services start with the first program; let them settle.
  wine cmd /c exit 0
  sleep 1
fi

now_us() { echo "${EPOCHREALTIME/./}"; }

# One run: appends "gone back ended" in microseconds from the click.
run_once() {  # output file, program
  local out=$1 clicked gone back ended
  if [[ $2 == *.exe ]]; then start_program wine "$2"; else start_program "$2"; fi
  expect_screen_size 1600x900 "running" >/dev/null
  # The button acts on the release: the clock starts as it is sent.
  timeout 5 xdotool mousemove --window "$WIN" $((1384 + 80)) 722
  sleep 0.1
  timeout 5 xdotool mousedown 1
  sleep 0.2
  clicked=$(now_us)
  timeout 5 xdotool mouseup 1
  while xdotool search --onlyvisible --name "^$CAPTION\$" >/dev/null 2>&1; do
    (($(now_us) - clicked < 30000000)) || fail "the window stays"
    sleep 0.002
  done
  gone=$(now_us)
  until [[ $(screen_size) == 1920x1080 ]]; do
    (($(now_us) - clicked < 30000000)) || fail "the display stays"
    sleep 0.002
  done
  back=$(now_us)
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    (($(now_us) - clicked < 30000000)) || fail "the program stays"
    sleep 0.002
  done
  ended=$(now_us)
  wait "$PROGRAM_PID" || fail "the program ended with a failure"
  PROGRAM_PID=
  echo "$((gone - clicked)) $((back - clicked)) $((ended - clicked))" >>"$out"
}

median() {  # file, column
  awk -v c="$2" '{print $c}' "$1" | sort -n |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

start_twm() {
  command -v twm >/dev/null || fail "twm is not installed (tools/setup_debian.sh)"
  # The server has only its built-in font.
  printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont \
    >"$SCRATCH/twmrc"
  printf 'RandomPlacement\nUsePPosition "on"\n' >>"$SCRATCH/twmrc"
  twm -f "$SCRATCH/twmrc" >"$SCRATCH/twm.log" 2>&1 &
  STARTED_PIDS+=($!)
  sleep 1
  kill -0 $! 2>/dev/null || fail "twm did not start: $(tail -n 1 "$SCRATCH/twm.log")"
}

report=()
for desktop in "no window manager" "twm"; do
  [[ $desktop == twm ]] && start_twm
  rm -rf "$SCRATCH/warmup" "$SCRATCH/runs"
  mkdir "$SCRATCH/warmup" "$SCRATCH/runs"
  for ((i = 0; i < runs + 1; i++)); do
    folder=$SCRATCH/runs
    ((i > 0)) || folder=$SCRATCH/warmup
    for n in "${!names[@]}"; do run_once "$folder/${names[$n]}" "${programs[$n]}"; done
  done
  report+=("$desktop:")
  for name in "${names[@]}"; do
    report+=("$(LC_ALL=C awk -v n="$name" -v g="$(median "$SCRATCH/runs/$name" 1)" \
      -v b="$(median "$SCRATCH/runs/$name" 2)" -v e="$(median "$SCRATCH/runs/$name" 3)" 'BEGIN {
      printf "  %-6s window gone %7.1f ms, display back %7.1f ms, process ended %7.1f ms",
        n, g / 1000, b / 1000, e / 1000 }')")
  done
done
echo "Leaving by \"выход\" on Xorg-dummy, medians of $runs runs, from the click:"
printf '%s\n' "${report[@]}"
