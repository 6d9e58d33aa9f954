#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it: on Xvfb, with a private D-Bus
# session and its own accessibility bus and AT-SPI registry, the program's
# accessible tree is read and a whole lab is done through AT-SPI alone
# (tests/x11/atspi_lab.py). "выход" twice, pressed through AT-SPI, must end
# the program with status 0. Skipped when the AT-SPI stack cannot start.
# Usage: accessibility_atspi_test.sh PROGRAM EXPECTED_TREE
source "$(dirname "$0")/x_session.sh"
program=$1
expected=$2
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3  # Debian's, which has pyatspi

command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
[ -x "$launcher" ] || skip "at-spi2-core is not installed"
"$python" -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"

start_xvfb 1600x900

# A session bus of our own; the accessibility bus launcher on it starts
# the accessibility bus, whose registry is started on demand.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$SCRATCH/session_bus"
export GSETTINGS_BACKEND=memory
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork \
  --nopidfile >"$SCRATCH/dbus.log" 2>&1 &
STARTED_PIDS+=($!)
wait_until 10 test -S "$SCRATCH/session_bus" || skip "no D-Bus session bus"
"$launcher" --launch-immediately >"$SCRATCH/launcher.log" 2>&1 &
STARTED_PIDS+=($!)
a11y_bus() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' '
}
wait_until 10 a11y_bus || skip "the accessibility bus did not start"
registry_up() {
  dbus-send --bus="$(a11y_bus)" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry \
    uint32:0
}
wait_until 10 registry_up || skip "the AT-SPI registry did not start"
note "accessibility bus $(a11y_bus)"

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program"
timeout 120 "$python" "$(dirname "$0")/atspi_lab.py" "$expected" \
  "$SCRATCH/tree.txt" || {
  cat "$SCRATCH/program.log" >&2
  fail "the lab through AT-SPI"
}
expect_program_exit "\"выход\" twice through AT-SPI"
