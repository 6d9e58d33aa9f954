#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up under Wine against a bare Win32 window: runs bare_window.exe,
# bare_window.exe --display-mode (the bare window after the program's
# display-mode request) and parallel_lab.exe in turn (warm-up first, then
# RUNS runs each) on an Xvfb server of its own, and prints the median time
# from start to the first visible window of each, the ratios of ours to
# both, and the middle half of each one's runs (first to third quartile).
#
#   benchmarks/windows/run_first_window.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a Windows build (tools/windows/build.sh) configured with
# -DLAB_BUILD_BENCHMARKS=ON. The prefix's wineserver and services stay up
# between runs, as Windows' own would: a run is the program's own start, not
# Wine's. With DRAW_WATCH=PATH (benchmarks/x11/draw_watch of a Linux
# benchmark build) a run ends when the window is drawn as it then stays,
# seen through the X Damage extension, instead of at its first showing.
# With LAB_BEFORE=EXE another build of the program (an earlier one,
# say) runs in each round too, so that before and after come from one run. A window counts once its X window is mapped with the caption;
# xdotool is asked every 5 ms or so. Each run is then ended by its id.
source "$(dirname "$0")/../../tests/x11/x_session.sh"
build=$(cd "${1:?usage: run_first_window.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-25}
warmup=$((runs < 3 ? 1 : 3))
bare=$build/benchmarks/windows/bare_window.exe
lab=$build/parallel_lab.exe
for program in "$bare" "$lab"; do
  [[ -e $program ]] || fail "missing $program"
done
tools=$(cd "$(dirname "$0")/../../tools/windows" && pwd)
"$tools/wine_prefix.sh" "$build"
source "$tools/wine_env.sh" "$build"

start_xvfb 1600x900
wineserver -p
trap 'wineserver -k 2>/dev/null || true; x_cleanup' EXIT
# The session's services start with the first program; let them settle.
wine cmd /c exit 0
sleep 1

# One run: appends the microseconds from start to the visible window.
run_once() {  # output file, program, argument...
  local out=$1 start shown pid
  shift
  if [[ -n ${DRAW_WATCH:-} ]]; then
    # Seen through the Damage extension: to the window drawn as it stays.
    local seen
    seen=$("$DRAW_WATCH" "$CAPTION" 300 wine "$@") || fail "$1: $seen"
    awk '$1 == "drawn_us" {print $2}' <<<"$seen" >>"$out"
    wait_until 10 sh -c "! xdotool search --name '^$CAPTION\$'" || fail "window stays"
    return
  fi
  start=${EPOCHREALTIME/./}
  wine "$@" >/dev/null 2>&1 &
  pid=$!
  PROGRAM_PID=$pid
  until xdotool search --onlyvisible --name "^$CAPTION\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || fail "$1 ended without a window"
    (( ${EPOCHREALTIME/./} - start < 30000000 )) || fail "$1 showed no window"
    sleep 0.005
  done
  shown=${EPOCHREALTIME/./}
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  PROGRAM_PID=
  # The window is gone before the next run looks for one.
  wait_until 10 sh -c "! xdotool search --name '^$CAPTION\$'" || fail "window stays"
  echo "$((shown - start))" >>"$out"
}

median() {  # file
  sort -n "$1" |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# The middle half of a file's runs, in milliseconds: "Q1–Q3".
quartiles() {  # file
  sort -n "$1" | LC_ALL=C awk '{v[NR] = $1} END {
    printf "%.1f–%.1f", v[int((NR + 3) / 4)] / 1000, v[int((3 * NR + 3) / 4)] / 1000
  }'
}

round() {  # output folder
  run_once "$1/bare" "$bare"
  run_once "$1/mode" "$bare" --display-mode
  run_once "$1/lab" "$lab"
  if [[ -n ${LAB_BEFORE:-} ]]; then run_once "$1/before" "$LAB_BEFORE"; fi
}
mkdir "$SCRATCH/warmup" "$SCRATCH/runs"
for ((i = 0; i < warmup; i++)); do round "$SCRATCH/warmup"; done
for ((i = 0; i < runs; i++)); do round "$SCRATCH/runs"; done
LC_ALL=C awk -v b="$(median "$SCRATCH/runs/bare")" -v m="$(median "$SCRATCH/runs/mode")" \
  -v l="$(median "$SCRATCH/runs/lab")" -v n="$runs" \
  -v seen="${DRAW_WATCH:+the window drawn as it stays}" 'BEGIN {
  if (seen == "") seen = "first window"
  printf "Wine on Xvfb, medians of %d runs each, start to %s:\n", n, seen
  printf "  ours %.1f ms, bare %.1f ms, bare after the display-mode request %.1f ms\n",
    l / 1000, b / 1000, m / 1000
  printf "  ratio ours / bare %.2f, ours / bare after the request %.2f\n", l / b, l / m
}'
echo "  middle half of the runs (ms): ours $(quartiles "$SCRATCH/runs/lab")," \
  "bare $(quartiles "$SCRATCH/runs/bare"), after the request $(quartiles "$SCRATCH/runs/mode")"
if [[ -n ${LAB_BEFORE:-} ]]; then
  LC_ALL=C awk -v b="$(median "$SCRATCH/runs/bare")" -v m="$(median "$SCRATCH/runs/mode")" \
    -v l="$(median "$SCRATCH/runs/before")" 'BEGIN {
    printf "  before (LAB_BEFORE) %.1f ms: ratio / bare %.2f, / bare after the request %.2f\n",
      l / 1000, l / b, l / m
  }'
  echo "  middle half of the before runs (ms): $(quartiles "$SCRATCH/runs/before")"
fi
