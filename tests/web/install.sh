#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the browser tests' Node modules (puppeteer-core, as the lock file
# pins it) into BUILD_DIR/web_tests/node_modules, never into the source tree.
# No browser is downloaded: the tests drive Debian's chromium and
# firefox-esr. Re-running it after the lock file changed installs afresh.
# Usage: tests/web/install.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: install.sh BUILD_DIR}
dest=$build/web_tests
mkdir -p "$dest"
if [ -d "$dest/node_modules" ] && cmp -s "$here/package-lock.json" "$dest/package-lock.json"; then
  exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$dest/"
cd "$dest"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
