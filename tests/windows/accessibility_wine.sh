#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Win32 program as a Windows screen reader meets it, under Wine on
# Xvfb: a second Windows process (msaa_lab.exe) reads the window's
# accessible tree through MSAA, checks it against the same expected dump as
# the Linux test, and does a whole lab through MSAA alone. Its last press,
# "выход" on the title page, must end the program with status 0. The
# screen is 1600 × 900 unless X_SERVER_SIZE says otherwise.
# Usage: accessibility_wine.sh BUILD PROGRAM_STARTER READER.exe EXPECTED_TREE
source "$(dirname "$0")/../x11/x_session.sh"
build=$1
program=$2
reader=$3
expected=$4

start_xvfb "${X_SERVER_SIZE:-1600x900}"
start_program "$program"
# The reader runs in the program's own Wine session, which ends with the
# program; so its verdict is the line it prints before its last press.
(
  source "$(dirname "$0")/../../tools/windows/wine_env.sh" "$build"
  timeout 120 wine "$reader" "Z:$expected"
) >"$SCRATCH/reader.log" 2>&1 || true
cat "$SCRATCH/reader.log"
grep -q "^0 failure(s)" "$SCRATCH/reader.log" || fail "the lab through MSAA"
expect_program_exit "\"выход\" twice through MSAA"
