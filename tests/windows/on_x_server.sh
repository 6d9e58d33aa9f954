#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command on an X server of its own (Xvfb, 1600 × 900 unless
# X_SERVER_SIZE says otherwise), for the Windows tests that open windows
# under Wine, and exits with its status.
# Usage: on_x_server.sh COMMAND [ARGUMENT...]
source "$(dirname "$0")/../x11/x_session.sh"
start_xvfb "${X_SERVER_SIZE:-1600x900}"
status=0
"$@" || status=$?
exit "$status"
