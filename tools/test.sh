#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: once in
# a plain build, once as the Windows program under Wine and once as the web
# page in Chromium and Firefox (each compared with the plain build where
# they decode the same pictures), and once with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup_debian.sh test
jobs=$(nproc)

run_suite() {  # build-dir, extra cmake arguments...
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

pupil_record() {  # the random pupil's seeds and event counts, for the record
  grep -h "^random pupil:" "$1/Testing/Temporary/LastTest.log" || true
}

run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_BUILD_BENCHMARKS=ON
pupil_record build-test
tools/windows/build.sh build-win-test -DLAB_BUILD_TESTS=ON -DLAB_BUILD_BENCHMARKS=ON \
  -DLAB_LINUX_BUILD="$PWD/build-test"
ctest --test-dir build-win-test --output-on-failure -j "$jobs"
tools/web/build.sh build-web-test -DLAB_BUILD_TESTS=ON -DLAB_LINUX_BUILD="$PWD/build-test"
ctest --test-dir build-web-test --output-on-failure -j "$jobs"
pupil_record build-web-test
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DLAB_SANITIZE=ON
