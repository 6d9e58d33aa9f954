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
# source list with deb-src entries, its own lists and cache), used through
# APT_CONFIG, so the system's lists are never touched. Nothing is downloaded
# from anywhere else. A library already built is not built again; remove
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

# The private apt configuration: the machine's Debian sources (or Debian's
# own archive when it has none in deb822 form) with deb-src added.
apt_dir=$dir/apt
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
sources=$apt_dir/sources/debian.sources
if [ -r /etc/apt/sources.list.d/debian.sources ]; then
  sed 's/^Types:.*/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources"
else
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  cat >"$sources" <<EOF
Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
fi
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt_dir/sources";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
EOF
# As root, apt hands downloads to its _apt user, who may not write into a
# build folder; here the caller's own user fetches.
[ "$(id -u)" -ne 0 ] || echo 'APT::Sandbox::User "root";' >>"$apt_dir/apt.conf"
export APT_CONFIG=$apt_dir/apt.conf

src=$dir/src
mkdir -p "$src"
# Fetches and unpacks a source package once; sets `fetched` to its folder.
fetch() {  # source package
  local found
  found=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n 1)
  if [ -z "$found" ]; then
    # Fresh lists once per run that fetches anything, so the versions asked
    # for are the ones the archive has now.
    [ -n "${lists_fresh:-}" ] || {
      apt-get update -q -o APT::Update::Error-Mode=any >&2
      lists_fresh=1
    }
    (cd "$src" && apt-get source -q "$1" >&2)
    found=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n 1)
  fi
  [ -n "$found" ] || { echo "build_deps: no source folder for $1" >&2; exit 1; }
  fetched=$found
}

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
  fetch giflib
  gif=$fetched
  echo "build_deps: giflib from $(basename "$gif")"
  make -C "$gif" -s clean >/dev/null
  make -C "$gif" -s -j "$jobs" CC="$cc" AR=$triplet-ar \
    OFLAGS="-O2 -D_WIN32_WINNT=0x0501 -DWINVER=0x0501" libgif.a >/dev/null
  cp "$gif/libgif.a" "$prefix/lib/"
  cp "$gif/gif_lib.h" "$prefix/include/"
  built giflib
fi

if ! have libjpeg-turbo; then
  fetch libjpeg-turbo
  jpeg=$fetched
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
  fetch googletest
  gtest=$fetched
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
