#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries the web build links, cross-built to WebAssembly with
# Debian's emscripten from Debian's own source packages: giflib (libgif.a,
# its reader and writer without the bitmap font and colour quantizer) and
# libjpeg-turbo (libjpeg.a, without its SIMD code, which is x86 and Arm
# assembly). They go into DIR/prefix (include/: gif_lib.h, jpeglib.h,
# jmorecfg.h, jerror.h, jconfig.h; lib/), with the sources and their builds
# beside it.
#
# The sources come through tools/debian_source.sh (a private apt
# configuration in DIR/apt), so the system's lists are never touched and
# nothing is downloaded from anywhere but Debian's archive. A library already
# built with the same emscripten is not built again; remove DIR/prefix to
# start over. This script installs nothing: tools/web/build.sh does that
# first (tools/setup_debian.sh web).
# Usage: build_deps.sh DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -eq 1 ] || { echo "usage: build_deps.sh DIR" >&2; exit 2; }
dir=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$dir/prefix
jobs=$(nproc)
# emcc runs its JavaScript tools with the machine's node, which looks for
# Debian's node modules (acorn) only when told where they are. EM_CACHE is
# left alone: Debian's emscripten ships its system libraries prebuilt in its
# own cache.
case ":${NODE_PATH:-}:" in
  *:/usr/share/nodejs:*) ;;
  *) export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs ;;
esac

# A prefix holds one emscripten's libraries; another's are built anew.
# emcc's first line names it. The whole answer is read first: head would
# close the pipe early, emcc's next print would fail, and pipefail with it.
toolchain=$(emcc --version)
toolchain=${toolchain%%$'\n'*}
if [ "$(cat "$prefix/.toolchain" 2>/dev/null)" != "$toolchain" ]; then
  rm -rf "$prefix" "$dir/build"
  mkdir -p "$prefix/include" "$prefix/lib"
  echo "$toolchain" >"$prefix/.toolchain"
fi
have() { [ -e "$prefix/.built-$1" ]; }
built() { touch "$prefix/.built-$1"; }
if have giflib && have libjpeg-turbo; then
  exit 0
fi

# shellcheck source=tools/debian_source.sh
. "$root/tools/debian_source.sh"

if ! have giflib; then
  debian_source_fetch "$dir" giflib
  gif=$debian_source_dir
  echo "build_deps: giflib from $(basename "$gif")"
  # giflib's own makefile builds a shared library and its utilities too;
  # the static library's few files are compiled here, outside its folder.
  build=$dir/build/giflib
  rm -rf "$build"
  mkdir -p "$build"
  objects=()
  for name in dgif_lib egif_lib gifalloc gif_err gif_hash openbsd-reallocarray; do
    emcc -O2 -c "$gif/$name.c" -o "$build/$name.o" &
    objects+=("$build/$name.o")
  done
  # Each compile's status, so that one failing stops the script.
  for _ in "${objects[@]}"; do wait -n; done
  emar rcs "$build/libgif.a" "${objects[@]}"
  cp "$build/libgif.a" "$prefix/lib/"
  cp "$gif/gif_lib.h" "$prefix/include/"
  built giflib
fi

if ! have libjpeg-turbo; then
  debian_source_fetch "$dir" libjpeg-turbo
  jpeg=$debian_source_dir
  echo "build_deps: libjpeg from $(basename "$jpeg")"
  build=$dir/build/libjpeg-turbo
  # The type sizes are given: CMake's own check reads them wrongly under
  # this emscripten (size_t as 9), and jchuff.c then cannot tell the word
  # size. wasm32 has 4-byte size_t and unsigned long.
  emcmake cmake -S "$jpeg" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -Wno-dev \
    -DWITH_SIMD=0 -DENABLE_SHARED=0 -DWITH_TURBOJPEG=0 \
    -DSIZE_T=4 -DUNSIGNED_LONG=4 >/dev/null
  cmake --build "$build" -j "$jobs" --target jpeg-static >/dev/null
  cp "$build/libjpeg.a" "$prefix/lib/"
  cp "$jpeg"/{jpeglib.h,jmorecfg.h,jerror.h} "$build/jconfig.h" "$prefix/include/"
  built libjpeg-turbo
fi
