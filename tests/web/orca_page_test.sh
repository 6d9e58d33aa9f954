#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page with a real screen reader: Orca and Chromium (not headless,
# with its renderer's accessibility on) on Xvfb, with a private D-Bus
# session, accessibility bus and AT-SPI registry and a stub speech module,
# as tests/x11/orca_lab_test.sh runs Orca for the Linux build.
# tests/web/orca_page.py presses real keys (XTest, through xdotool) and
# reads Orca's speech log after each step; the test fails when a step is
# not heard. Skipped only when Orca, Chromium or the accessibility stack
# cannot start.
# Usage: orca_page_test.sh PAGE
X_TEST_SECONDS=${X_TEST_SECONDS:-280}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/x_session.sh"
source "$here/../x11/atspi_session.sh"
source "$here/../x11/orca_session.sh"
page=$(realpath "$1")
python=/usr/bin/python3  # Debian's, which Orca runs on

command -v orca >/dev/null || skip "orca is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"
browser=$(command -v chromium || true)
[ -n "$browser" ] || skip "chromium is not installed"
[ -f "$page" ] || fail "no page $page"

start_xvfb 1600x900
start_atspi_session

start_orca

# Chromium on the page, in a profile of its own, its window the screen's.
# Chromium's sandbox cannot start as root; other users keep it.
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
"$browser" "${sandbox[@]}" --force-renderer-accessibility --no-first-run \
  --no-default-browser-check --disable-gpu --password-store=basic --disable-features=Translate,TranslateUI \
  --user-data-dir="$SCRATCH/profile" --window-position=0,0 --window-size=1600,900 \
  "file://$page" >"$SCRATCH/browser.log" 2>&1 &
STARTED_PIDS+=($!)
find_browser() {
  WIN=$(timeout 5 xdotool search --onlyvisible --name "^$CAPTION" | head -n 1)
  [ -n "$WIN" ]
}
if ! wait_until 40 find_browser; then
  cat "$SCRATCH/browser.log" >&2
  skip "Chromium did not show the page"
fi
focus_window
status=0
timeout 220 "$python" "$here/orca_page.py" "$speech_log" "$here/../data/accessible_tree.txt" ||
  status=$?
if [ "$status" -ne 0 ]; then
  echo "-- the speech log:"
  cat "$speech_log"
  fail "the lab in the page with Orca"
fi
