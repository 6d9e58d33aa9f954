#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it: on Xvfb, with a private D-Bus
# session and its own accessibility bus and AT-SPI registry, the program's
# accessible tree is read and a whole lab is done through AT-SPI alone
# (tests/x11/atspi_lab.py). "выход" twice, pressed through AT-SPI, must end
# the program with status 0. Skipped when the AT-SPI stack cannot start.
# Usage: accessibility_atspi_test.sh PROGRAM EXPECTED_TREE
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/atspi_session.sh"
program=$1
expected=$2
python=/usr/bin/python3  # Debian's, which has pyatspi

"$python" -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"

start_xvfb 1600x900
start_atspi_session
start_program "$program"
timeout 120 "$python" "$(dirname "$0")/atspi_lab.py" "$expected" \
  "$SCRATCH/tree.txt" || {
  cat "$SCRATCH/program.log" >&2
  fail "the lab through AT-SPI"
}
expect_program_exit "\"выход\" twice through AT-SPI"
