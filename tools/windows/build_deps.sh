#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries the Windows program and its tests link, cross-built with
# mingw-w64 for one target (TRIPLET: i686-w64-mingw32, the default, for the
# 32-bit program schools get, or x86_64-w64-mingw32) from Debian's own
# source packages: giflib (libgif.a), libjpeg-turbo
# (libjpeg.a, with nasm for its SIMD code) and googletest (libgtest.a,
# libgtest_main.a). They go into DIR/prefix (include/, lib/), with the sources
# and their builds beside it.
#
# The sources come through a private apt configuration (DIR/apt: its own
# source list with deb-src entries, its own lists and cache; see
# tools/debian_source.sh), so the system's lists are never touched.
# Nothing is downloaded from anywhere else. A library already built is not built again; remove
# DIR/prefix to start over.
# Usage: build_deps.sh DIR [TRIPLET]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$dir/prefix
triplet=${2:-i686-w64-mingw32}
# The toolchain file of the target, and its C compiler in the same thread
# model for giflib's own makefile.
case $triplet in
  i686-w64-mingw32) toolchain=$root/cmake/mingw-w64-i686.cmake cc=$triplet-gcc-win32 ;;
  x86_64-w64-mingw32) toolchain=$root/cmake/mingw-w64-x86_64.cmake cc=$triplet-gcc-posix ;;
  *) echo "build_deps: no toolchain for $triplet" >&2; exit 2 ;;
esac
jobs=$(nproc)
mkdir -p "$prefix/include" "$prefix/lib"

# A prefix holds one target's libraries; another target's are built anew.
if [ "$(cat "$prefix/.target" 2>/dev/null)" != "$triplet" ]; then
  rm -rf "$prefix" "$dir/build"
  mkdir -p "$prefix/include" "$prefix/lib"
  echo "$triplet" >"$prefix/.target"
fi
have() { [ -e "$prefix/.built-$1" ]; }
built() { touch "$prefix/.built-$1"; }
if have giflib && have libjpeg-turbo && have googletest; then
  exit 0
fi

# shellcheck source=tools/debian_source.sh
. "$root/tools/debian_source.sh"

cmake_build() {  # source folder, build folder, target..., -- cmake options...
  local source=$1 build=$2
  shift 2
  local targets=()
  while [ "$1" != -- ]; do targets+=(--target "$1"); shift; done
  shift
  cmake -S "$source" -B "$build" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -Wno-dev "$@" >/dev/null
  cmake --build "$build" -j "$jobs" "${targets[@]}" >/dev/null
}

if ! have giflib; then
  debian_source_fetch "$dir" giflib
  gif=$debian_source_dir
  echo "build_deps: giflib from $(basename "$gif")"
  make -C "$gif" -s clean >/dev/null
  make -C "$gif" -s -j "$jobs" CC="$cc" AR="$triplet-ar" \
    OFLAGS="-O2 -D_WIN32_WINNT=0x0501 -DWINVER=0x0501" libgif.a >/dev/null
  cp "$gif/libgif.a" "$prefix/lib/"
  cp "$gif/gif_lib.h" "$prefix/include/"
  built giflib
fi

if ! have libjpeg-turbo; then
  debian_source_fetch "$dir" libjpeg-turbo
  jpeg=$debian_source_dir
  echo "build_deps: libjpeg from $(basename "$jpeg")"
  cmake_build "$jpeg" "$dir/build/libjpeg-turbo" jpeg-static -- \
    -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON \
    -DCMAKE_INSTALL_PREFIX="$prefix"
  cp "$dir/build/libjpeg-turbo/libjpeg.a" "$prefix/lib/"
  cp "$jpeg"/{jpeglib.h,jmorecfg.h,jerror.h} "$dir/build/libjpeg-turbo/jconfig.h" \
    "$prefix/include/"
  built libjpeg-turbo
fi

if ! have googletest; then
  debian_source_fetch "$dir" googletest
  gtest=$debian_source_dir
  echo "build_deps: GoogleTest from $(basename "$gtest")"
  # The win32 thread model's C++ library has no std::mutex: GoogleTest's
  # configuration point then takes the one class that needs it from us.
  custom=$gtest/googletest/include/gtest/internal/custom/gtest-port.h
  original=$gtest/custom-gtest-port.h.orig
  [ -e "$original" ] || cp "$custom" "$original"
  case $cc in
    *-win32) cp "$root/tools/windows/googletest/gtest-port.h" "$custom" ;;
    *) cp "$original" "$custom" ;;
  esac
  cmake_build "$gtest" "$dir/build/googletest" -- \
    -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --install "$dir/build/googletest" >/dev/null
  built googletest
fi
