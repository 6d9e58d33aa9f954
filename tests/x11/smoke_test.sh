#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test: the built program starts on Xvfb, its window is found by its
# caption, and "выход" on the title page closes it; the program exits with
# status 0.
# Usage: smoke_test.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
program=$1

start_xvfb 1600x900
start_program "$program"
expect_program_running "started"
press_button "выход"
expect_program_exit "\"выход\" on the title page"
