# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private accessibility stack for a test that has sourced x_session.sh
# and started its X server: a D-Bus session bus of its own, the
# accessibility bus launcher on it and the AT-SPI registry started on that
# bus. Skips the test when a piece is missing or does not start; starts
# nothing else.

start_atspi_session() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
  [ -x "$launcher" ] || skip "at-spi2-core is not installed"

  # The accessibility bus launcher on our own session bus starts the
  # accessibility bus, whose registry is started on demand.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$SCRATCH/session_bus"
  export GSETTINGS_BACKEND=memory
  dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork \
    --nopidfile >"$SCRATCH/dbus.log" 2>&1 &
  STARTED_PIDS+=($!)
  wait_until 10 test -S "$SCRATCH/session_bus" || skip "no D-Bus session bus"
  "$launcher" --launch-immediately >"$SCRATCH/launcher.log" 2>&1 &
  STARTED_PIDS+=($!)
  wait_until 10 a11y_bus || skip "the accessibility bus did not start"
  wait_until 10 registry_up || skip "the AT-SPI registry did not start"
  note "accessibility bus $(a11y_bus)"
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

a11y_bus() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' '
}

registry_up() {
  dbus-send --bus="$(a11y_bus)" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry \
    uint32:0
}
