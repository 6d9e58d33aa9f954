#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test: the built program starts on Xvfb, its window is found by its
# caption, and "выход" on the title page closes it; the program exits with
# status 0. The window's class (WM_CLASS) is the desktop entry's id, so
# that docks join it to the entry.
# Usage: smoke_test.sh PROGRAM DESKTOP_ID
source "$(dirname "$0")/x_session.sh"
program=$1
desktop_id=$2

start_xvfb 1600x900
start_program "$program"
expect_program_running "started"
class=$(timeout 5 xprop -id "$WIN" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"parallel_lab\", \"$desktop_id\"" ] ||
  fail "the window's class: $class"
note "$class"
press_button "выход"
expect_program_exit "\"выход\" on the title page"
