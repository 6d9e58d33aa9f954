#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up ladder: a bare toolkit window, the same with one label of
# Russian text, the window written with plain Qt Widgets, and ours, run in
# turn (warm-up first, then RUNS rounds of all of them) on the offscreen
# platform and on an Xvfb server of its own. For each it prints the median
# time from exec to the first drawn frame and the median peak memory at
# that frame, with the ratios the targets are stated in; for ours also the
# time until every page is ready (every picture decoded). Then the pictures'
# decoding, cold (a fresh process) and warm.
#
#   benchmarks/run_startup.sh BUILD_DIR [RUNS] [BEFORE_BUILD_DIR]
#
# BUILD_DIR is a build configured with -DLAB_BUILD_BENCHMARKS=ON. A second
# such build of an earlier version, if given, joins the same rounds as
# "ours before": its time to ready is the one ours must not exceed.
set -euo pipefail
build=${1:?usage: run_startup.sh BUILD_DIR [RUNS] [BEFORE_BUILD_DIR]}
runs=${2:-25}
before=${3:-}
warmup=3
names=(bare label plain_qt lab)
programs=("$build/benchmarks/first_frame_bare" "$build/benchmarks/first_frame_label"
  "$build/benchmarks/first_frame_plain_qt" "$build/benchmarks/first_frame_lab")
if [[ -n $before ]]; then
  names+=(before)
  programs+=("$before/benchmarks/first_frame_lab")
fi
for program in "${programs[@]}" "$build/benchmarks/decode_cold"; do
  [[ -x $program ]] || { echo "missing $program" >&2; exit 1; }
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# One run: appends "us-to-first-frame peak-KiB us-to-ready" to the file
# (ready is the first frame for a program that does not report it).
run_once() {  # program, output file
  local start out frame peak ready
  start=${EPOCHREALTIME/./}
  out=$("$1" 2>/dev/null)
  frame=$(sed -n 's/^first_frame_us //p' <<<"$out")
  peak=$(sed -n 's/^first_frame_peak_kib //p' <<<"$out")
  ready=$(sed -n 's/^ready_us //p' <<<"$out")
  [[ -n $frame && -n $peak ]] || { echo "$1 showed no frame" >&2; exit 1; }
  echo "$((frame - start)) $peak $((${ready:-$frame} - start))" >>"$2"
}

median() {  # file, column
  cut -d' ' -f"$2" "$1" | sort -n |
    awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

measure() {  # label
  local label=$1 i k
  for name in "${names[@]}"; do : >"$work/$name"; done
  for ((i = 0; i < warmup + runs; i++)); do
    for k in "${!names[@]}"; do
      if ((i < warmup)); then run_once "${programs[$k]}" /dev/null
      else run_once "${programs[$k]}" "$work/${names[$k]}"; fi
    done
  done
  local args=()
  for name in "${names[@]}"; do
    args+=(-v "t_$name=$(median "$work/$name" 1)" -v "m_$name=$(median "$work/$name" 2)"
      -v "r_$name=$(median "$work/$name" 3)")
  done
  awk -v l="$label" -v n="$runs" -v has_before="${before:+1}" "${args[@]}" 'BEGIN {
    printf "%s, %d rounds, medians\n", l, n
    printf "  %-24s %9s %8s %9s %10s\n", "", "frame ms", "/ label", "peak MiB", "- label"
    row("bare window", t_bare, m_bare)
    row("one label", t_label, m_label)
    row("plain Qt Widgets", t_plain_qt, m_plain_qt)
    row("ours", t_lab, m_lab)
    if (has_before) row("ours before", t_before, m_before)
    printf "  ours / plain Qt Widgets: %.2f (target <= 0.75)\n", t_lab / t_plain_qt
    printf "  ours / one label:        %.2f (target <= 1.10)\n", t_lab / t_label
    printf "  peak, ours - one label:  %+.1f MiB (target <= +5)\n", (m_lab - m_label) / 1024
    printf "  every page ready, ours:  %.1f ms", r_lab / 1000
    if (has_before) printf " (before: %.1f ms, ratio %.2f, target <= 1.00)", r_before / 1000, r_lab / r_before
    printf "\n"
  }
  function row(name, t, m) {
    printf "  %-24s %9.1f %8.2f %9.1f %+10.1f\n", name, t / 1000, t / t_label, m / 1024, (m - m_label) / 1024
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

# Decoding every built-in picture: the first time in a fresh process, and
# again once warm.
: >"$work/decode"
for ((i = 0; i < runs; i++)); do
  "$build/benchmarks/decode_cold" | awk '{v[$1] = $2} END {print v["decode_cold_us"], v["decode_warm_us"]}' >>"$work/decode"
done
awk -v n="$runs" -v c="$(median "$work/decode" 1)" -v w="$(median "$work/decode" 2)" 'BEGIN {
  printf "decoding every built-in picture, %d fresh processes, medians\n", n
  printf "  cold (first touch) %.2f ms, warm %.2f ms, cold / warm %.2f\n", c / 1000, w / 1000, c / w
}'
