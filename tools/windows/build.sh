#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program on Debian: installs what is missing, cross-builds
# the libraries it links (build_deps.sh), then parallel_lab.exe, the zip
# for schools, parallel_lab-VERSION-win32.zip, and the MSI package for
# administrators, parallel_lab-VERSION.msi (whose build runs a tool under
# Wine), in the build folder (build-win unless given), VERSION being
# CMake's project(VERSION). The program is 32-bit, for Windows XP SP3 and later, so the
# one executable starts on 32-bit and 64-bit Windows alike. Further
# arguments go to CMake (the test command turns the tests on with them).
# Usage: tools/windows/build.sh [BUILD] [CMAKE-ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win}
shift || true
tools/setup_debian.sh
toolchain=$PWD/cmake/mingw-w64-i686.cmake
# A folder configured with another toolchain (the 64-bit one of earlier
# builds) keeps its compiler in CMake's cache: it is configured anew.
cache=$build/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$cache"; then
  echo "build: $build was configured for another target; configuring it anew"
  rm -rf "$cache" "$build/CMakeFiles"
fi
tools/windows/build_deps.sh "$build/deps" i686-w64-mingw32
cmake -S . -B "$build" -G Ninja --toolchain "$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_TESTS=OFF "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
# The names the build gave them (cmake/windows.cmake).
{ read -r zip; read -r msi; } <"$build/windows_deliverables.txt"
echo "Windows program: $build/parallel_lab.exe, for schools: $build/$zip," \
  "for administrators: $build/$msi"
