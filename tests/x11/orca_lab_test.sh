#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind pupil's whole lab with a real screen reader: Orca on Xvfb, with a
# private D-Bus session, accessibility bus and AT-SPI registry, and a stub
# speech module (a "speechd" that fails to import), so Orca speaks to no
# server but logs every utterance. tests/x11/orca_lab.py presses real keys
# (XTest, through xdotool) and reads Orca's speech log after each step;
# the test fails when a step is not heard. Skipped only when Orca or the
# accessibility stack cannot start.
# Usage: orca_lab_test.sh PROGRAM EXPECTED_TREE
X_TEST_SECONDS=${X_TEST_SECONDS:-280}
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/atspi_session.sh"
source "$(dirname "$0")/orca_session.sh"
program=$1
expected=$2
python=/usr/bin/python3  # Debian's, which Orca runs on

command -v orca >/dev/null || skip "orca is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"

start_xvfb 1600x900
start_atspi_session

start_orca

start_program "$program"
focus_window
status=0
timeout 200 "$python" "$(dirname "$0")/orca_lab.py" "$speech_log" "$expected" || status=$?
if [ "$status" -ne 0 ]; then
  echo "-- the speech log:"
  cat "$speech_log"
  cat "$SCRATCH/program.log" >&2
  fail "the lab with Orca"
fi
expect_program_exit "\"выход\" twice by keyboard"
