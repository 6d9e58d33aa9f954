# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Orca for the tests that listen to a real screen reader (orca_lab_test.sh
# for the Linux program, tests/web/orca_page_test.sh for the page): its own
# settings in the scratch folder (the desktop layout, Insert as the Orca
# key, no welcome), a stub speech module (a "speechd" that fails to
# import), so Orca speaks to no server, and its speech log ("SPEECH
# OUTPUT" lines) written line by line to a file the walk reads. Sourced
# after x_session.sh and atspi_session.sh, once their session runs.
# start_orca sets speech_log and ORCA_PID; it skips the test when Orca does
# not start.
start_orca() {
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
}
