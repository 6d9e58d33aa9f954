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
program=$1
expected=$2
python=/usr/bin/python3  # Debian's, which Orca runs on

command -v orca >/dev/null || skip "orca is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"

start_xvfb 1600x900
start_atspi_session

# Orca's own settings in the scratch folder: the default desktop layout
# (Insert is the Orca key), no welcome, and its speech log ("SPEECH
# OUTPUT" lines) written line by line to a file the walk reads.
export HOME=$SCRATCH/home XDG_DATA_HOME=$SCRATCH/data XDG_CONFIG_HOME=$SCRATCH/config
mkdir -p "$HOME" "$SCRATCH/orca" "$SCRATCH/stub/speechd"
echo 'raise ImportError("no speech server in this test")' \
  >"$SCRATCH/stub/speechd/__init__.py"
speech_log=$SCRATCH/speech.log
cat >"$SCRATCH/orca/orca-customizations.py" <<PY
import logging
_handler = logging.FileHandler("$speech_log", encoding="utf-8")
_handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_handler)
PY
: >"$speech_log"
PYTHONPATH=$SCRATCH/stub orca -u "$SCRATCH/orca" \
  --debug-file "$SCRATCH/orca_debug.log" >"$SCRATCH/orca.log" 2>&1 &
ORCA_PID=$!
STARTED_PIDS+=("$ORCA_PID")
# Orca is up once it has said that it is (its first utterance).
orca_up() { kill -0 "$ORCA_PID" && [ -s "$speech_log" ]; }
if ! wait_until 30 orca_up; then
  cat "$SCRATCH/orca.log"
  skip "Orca did not start"
fi
note "Orca is running: $(head -n 1 "$speech_log")"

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
