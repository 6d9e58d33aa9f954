#!/usr/bin/env bash
# Start-up against the bare toolkit: runs first_frame_bare and first_frame_lab
# alternately (warm-up first, then RUNS runs each) on the offscreen platform
# and on an Xvfb server of its own, and prints for each platform the median
# time from start to first frame, their ratio, and the median peak memory
# (maximum resident set size) of each.
#
#   benchmarks/run_startup.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a build configured with -DLAB_BUILD_BENCHMARKS=ON.
set -euo pipefail
build=${1:?usage: run_startup.sh BUILD_DIR [RUNS]}
runs=${2:-25}
warmup=3
bare=$build/benchmarks/first_frame_bare
lab=$build/benchmarks/first_frame_lab
for program in "$bare" "$lab"; do
  [[ -x $program ]] || { echo "missing $program" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# One run: appends "microseconds-to-first-frame peak-KiB" to the file.
run_once() {  # program, output file
  local start frame rss
  start=${EPOCHREALTIME/./}
  frame=$(/usr/bin/time -f %M -o "$work/rss" "$1" 2>/dev/null |
    sed -n 's/^first_frame_us //p')
  [[ -n $frame ]] || { echo "$1 showed no frame" >&2; exit 1; }
  rss=$(tail -n 1 "$work/rss")
  echo "$((frame - start)) $rss" >>"$2"
}

median() {  # file, column
  cut -d' ' -f"$2" "$1" | sort -n |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

measure() {  # label
  local label=$1
  : >"$work/bare" && : >"$work/lab"
  for ((i = 0; i < warmup; i++)); do
    run_once "$bare" /dev/null
    run_once "$lab" /dev/null
  done
  for ((i = 0; i < runs; i++)); do
    run_once "$bare" "$work/bare"
    run_once "$lab" "$work/lab"
  done
  local tb tl mb ml
  tb=$(median "$work/bare" 1) tl=$(median "$work/lab" 1)
  mb=$(median "$work/bare" 2) ml=$(median "$work/lab" 2)
  awk -v l="$label" -v n="$runs" -v tb="$tb" -v tl="$tl" -v mb="$mb" -v ml="$ml" 'BEGIN {
    printf "%-9s %d runs each\n", l, n
    printf "  start to first frame: bare %.1f ms, lab %.1f ms, ratio %.2f (target <= 1.15)\n",
      tb / 1000, tl / 1000, tl / tb
    printf "  peak memory:          bare %.1f MiB, lab %.1f MiB, difference %+.1f MiB (target <= +10)\n",
      mb / 1024, ml / 1024, (ml - mb) / 1024
  }'
}

QT_QPA_PLATFORM=offscreen measure offscreen

# Xvfb on the first free display number; -noreset spares each client a wait.
display=90
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1080x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
  [[ -e /tmp/.X11-unix/X$display ]] && break
  sleep 0.05
done
[[ -e /tmp/.X11-unix/X$display ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$display QT_QPA_PLATFORM=xcb measure xvfb
