#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start seen from outside, as a pupil sees it: on an Xvfb server of its
# own (1920 × 1080, no window manager), draw_watch runs the program and,
# through the Damage extension, times exec to the window drawn as it then
# stays; in turn with the one-label window (first_frame_label kept open)
# and, if given, an earlier build's program. Warm-up first, then RUNS
# rounds, the order turning each round; medians, spread and the ratio to
# the one-label window.
#
#   benchmarks/run_drawn.sh BUILD_DIR [RUNS] [BEFORE_BUILD_DIR]
#
# BUILD_DIR is a build configured with -DLAB_BUILD_BENCHMARKS=ON.
source "$(dirname "$0")/../tests/x11/x_session.sh"
build=$(cd "${1:?usage: run_drawn.sh BUILD_DIR [RUNS] [BEFORE_BUILD_DIR]}" && pwd)
runs=${2:-21}
before=${3:-}
watch=$build/benchmarks/draw_watch
names=(label lab)
commands=("env FIRST_FRAME_STAY=1 $build/benchmarks/first_frame_label" "$build/parallel_lab")
if [[ -n $before ]]; then
  names+=(before)
  commands+=("$(cd "$before" && pwd)/parallel_lab")
fi
[[ -x $watch ]] || fail "missing $watch"
start_xvfb 1920x1080
export QT_QPA_PLATFORM=xcb
mkdir "$SCRATCH/runs"

run_once() {  # index, output file or /dev/null
  local out
  # shellcheck disable=SC2086
  out=$("$watch" "$CAPTION" 300 ${commands[$1]}) || fail "${names[$1]}: $out"
  awk '$1 == "drawn_us" {print $2}' <<<"$out" >>"$2"
}

for ((round = -2; round < runs; round++)); do
  order=("${!names[@]}")
  if ((round % 2)); then order=($(printf '%s\n' "${order[@]}" | tac)); fi
  for i in "${order[@]}"; do
    if ((round < 0)); then run_once "$i" /dev/null; else run_once "$i" "$SCRATCH/runs/${names[$i]}"; fi
  done
done

stat() {  # file: median min max in ms
  sort -n "$1" | awk '{v[NR] = $1} END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f", m / 1000, v[1] / 1000, v[NR] / 1000 }'
}
label=$(stat "$SCRATCH/runs/label")
echo "Xvfb 1920x1080, no window manager, $runs alternating rounds, exec to the window drawn as it stays (Damage):"
for name in "${names[@]}"; do
  read -r m lo hi <<<"$(stat "$SCRATCH/runs/$name")"
  awk -v n="$name" -v m="$m" -v lo="$lo" -v hi="$hi" -v l="${label%% *}" \
    'BEGIN { printf "  %-7s median %6.1f ms (%.1f to %.1f), / one label %.2f\n", n, m, lo, hi, m / l }'
done
