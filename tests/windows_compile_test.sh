#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build files, checked on Linux: every C++ source given is
# compiled with mingw-w64 for the 32-bit program against the real windows.h
# set for Windows XP, as the Windows tree builds it (warnings are errors),
# the resource script is compiled with its windres, and the application
# manifest it carries is read back for the identity and the one dependency
# Windows looks for. The version header and the manifest are made from
# their .in files with VERSION, as the Windows build makes them.
# Usage: windows_compile_test.sh SOURCE_ROOT VERSION FILE... (.cpp sources, one .rc)
set -euo pipefail
root=$1
version=$2
shift 2
cxx=i686-w64-mingw32-g++-win32
windres=i686-w64-mingw32-windres
source "$(dirname "$0")/support/checks.sh" windows_compile_test "$cxx" "$windres" xmllint

flags=(-std=c++20 -c -I "$root" -D_WIN32_WINNT=0x0501 -DWINVER=0x0501 -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion -Wno-missing-field-initializers -Werror)
rc=
for file in "$@"; do
  case $file in
    *.rc) rc=$file ;;
    *) "$cxx" "${flags[@]}" "$root/$file" -o "$scratch/$(basename "$file").o" ||
      fail "$file does not compile for Windows" ;;
  esac
done

[ -n "$rc" ] || { echo "windows_compile_test: no resource script given" >&2; exit 1; }
generated=$scratch/generated
mkdir -p "$generated"
IFS=. read -r major minor patch <<<"$version"
for template in lab_version.h app.manifest; do
  sed -e "s/@PROJECT_VERSION@/$version/g" -e "s/@PROJECT_VERSION_MAJOR@/$major/g" \
    -e "s/@PROJECT_VERSION_MINOR@/$minor/g" -e "s/@PROJECT_VERSION_PATCH@/$patch/g" \
    "$(dirname "$root/$rc")/$template.in" >"$generated/$template"
done
if "$windres" -O coff -I "$generated" -i "$root/$rc" -o "$scratch/resources.o"; then
  dump=$("$windres" -i "$scratch/resources.o" -O rc)
  # The icon group and the manifest (type 24) under id 1, as the loader wants.
  grep -A2 'Type: group icon' <<<"$dump" | grep -q 'Name: 1\.' || fail "$rc: no icon group 1"
  grep -A2 'Type: 24' <<<"$dump" | grep -q 'Name: 1\.' || fail "$rc: no manifest under id 1"
else
  fail "$rc does not compile"
fi

manifest=$generated/app.manifest
xml() { xmllint --xpath "$1" "$manifest"; }
ns_path() {  # element names -> an xpath that ignores the namespace
  local path=
  for e in "$@"; do path+="/*[local-name()='$e']"; done
  echo "$path"
}
if xmllint --noout "$manifest"; then
  self=$(ns_path assembly assemblyIdentity)
  [ "$(xml "string($self/@type)")" = win32 ] || fail "manifest: identity type"
  [ "$(xml "string($self/@version)")" = "$version.0" ] || fail "manifest: identity version"
  [ "$(xml "string($self/@processorArchitecture)")" = '*' ] || fail "manifest: processor"
  deps=$(ns_path assembly dependency dependentAssembly assemblyIdentity)
  [ "$(xml "count($deps)")" = 1 ] || fail "manifest: not exactly one dependency"
  [ "$(xml "string($deps/@name)")" = Microsoft.Windows.Common-Controls ] ||
    fail "manifest: dependency name"
  [ "$(xml "string($deps/@version)")" = 6.0.0.0 ] || fail "manifest: dependency version"
  [ "$(xml "string($deps/@publicKeyToken)")" = 6595b64144ccf1df ] ||
    fail "manifest: dependency key token"
  [ "$(xml "string($deps/@type)")" = win32 ] || fail "manifest: dependency type"
else
  fail "manifest is not well-formed XML"
fi

[ "$failures" -eq 0 ] || exit 1
echo "windows_compile_test: $# files compiled for Windows; manifest and icon in place"
