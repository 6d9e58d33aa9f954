# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the delivery checks share (install_test.sh, windows_compile_test.sh,
# windows/exe_test.sh, windows/xp_imports.sh): the tools they need looked
# for first, a scratch folder removed however the check ends, and fail(),
# which counts a failure and lets the check go on to report the rest.
# Usage: source checks.sh CHECK_NAME [TOOL...]
check_name=$1
shift
for tool in "$@"; do
  command -v "$tool" >/dev/null ||
    { echo "$check_name: $tool is missing; run tools/setup_debian.sh" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
