#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page on Debian: installs what is missing (the "web" group of
# tools/setup_debian.sh), cross-builds the libraries it links
# (tools/web/build_deps.sh, into BUILD/deps), then configures the tree with
# Debian's emscripten and builds it in the build folder (build-web unless
# given), which leaves the page, parallel_lab.html. Further arguments go to
# CMake (the test command turns the browser tests on with them). It serves nothing and starts no browser; open the page from the
# build folder, or have a web server hand it out.
# Usage: tools/web/build.sh [BUILD] [CMAKE-ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-web}
shift || true
tools/setup_debian.sh web
# emcc runs its JavaScript tools with the machine's node, which finds
# Debian's node modules (acorn) only when told where they are.
case ":${NODE_PATH:-}:" in
  *:/usr/share/nodejs:*) ;;
  *) export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs ;;
esac
# A folder configured without emscripten keeps its compiler in CMake's
# cache: it is configured anew.
cache=$build/CMakeCache.txt
if [ -f "$cache" ] && ! grep -q '^CMAKE_TOOLCHAIN_FILE:FILEPATH=.*/Emscripten\.cmake$' "$cache"; then
  echo "build: $build was configured for another target; configuring it anew"
  rm -rf "$cache" "$build/CMakeFiles"
fi
deps=$(mkdir -p "$build/deps" && cd "$build/deps" && pwd)
tools/web/build_deps.sh "$deps"
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLAB_WEB_DEPS="$deps/prefix" -DLAB_BUILD_TESTS=OFF "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "Web page: $build/parallel_lab.html"
