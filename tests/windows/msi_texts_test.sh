#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# set_msi_texts refuses what it cannot do and leaves the database as it
# was: after a good line, each bad one below (a row that is not there, an
# unknown summary property, a code page or a time that is no number, a line
# of the wrong shape, text that is not UTF-8) ends it with status 1 and a
# message, the file unchanged byte for byte, the good line's change too.
# The tool's good path is the MSI package itself (msi_install_wine).
# Usage: msi_texts_test.sh WINE_RUN BUILD SET_MSI_TEXTS.exe PACKAGE.msi
set -euo pipefail
wine_run=$1
build=$2
tool=$3
package=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/msi_texts.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

windows_path() {  # unix path on Wine's Z: drive
  local path=${1//\//\\}
  printf 'Z:%s' "$path"
}

bad_lines=(
  'Property\tValue\tProperty\tNoSuchProperty\ttext'
  '_SummaryInformation\tColour\tblue'
  '_ForceCodepage\tcp1251'
  '_SummaryInformation\tCreated\tyesterday'
  'Property\tValue\tProductName'
  'Property\tValue\tProperty\tProductName\t\xff\xfe'
)
failures=0
for line in "${bad_lines[@]}"; do
  cp "$package" "$scratch/database.msi"
  printf '_ForceCodepage\t1251\nProperty\tValue\tProperty\tProductName\tДругое имя\n%b\n' \
    "$line" >"$scratch/texts.tsv"
  status=0
  "$wine_run" "$build" "$tool" "$(windows_path "$scratch/database.msi")" \
    "$(windows_path "$scratch/texts.tsv")" >"$scratch/out" 2>&1 || status=$?
  message=$(tr -d '\r' <"$scratch/out")
  if [ "$status" -ne 1 ]; then
    echo "FAIL: \"$line\": status $status, expected 1 ($message)" >&2
    failures=$((failures + 1))
  elif ! cmp -s "$package" "$scratch/database.msi"; then
    echo "FAIL: \"$line\": the database changed" >&2
    failures=$((failures + 1))
  else
    echo "-- \"$line\": $message"
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
