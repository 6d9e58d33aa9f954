#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command on an X server of its own (Xvfb, 1600 × 900 unless
# X_SERVER_SIZE says otherwise), for the Windows tests that open windows
# under Wine, and exits with its status. With X_WINDOW_MANAGER=icewm the
# server has IceWM running, as a pupil's desktop has a window manager (and
# Wine then hides a window at once instead of waiting two seconds for a
# manager to withdraw it).
# Usage: on_x_server.sh COMMAND [ARGUMENT...]
source "$(dirname "$0")/../x11/x_session.sh"
start_xvfb "${X_SERVER_SIZE:-1600x900}"
if [ "${X_WINDOW_MANAGER:-}" = icewm ]; then start_icewm; fi
status=0
"$@" || status=$?
exit "$status"
