# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the tests that build the tree's deliverables from scratch share
# (reproducible_test.sh, version_test.sh): the arguments that say which
# build, a copy of the tree as git lists it, and one build of the
# deliverables (for Linux with the Debian package packed). Sourced after
# `set -euo pipefail`; sets kind, source_dir, build, jobs, configure and
# deliverables (the patterns of the files a build delivers).
# Arguments: linux SOURCE BUILD [BUILD_TYPE]
#            windows SOURCE BUILD DEPS TOOLCHAIN [BUILD_TYPE]
#            web SOURCE BUILD DEPS TOOLCHAIN
kind=$1
source_dir=$(cd "$2" && pwd)
build=$(cd "$3" && pwd)
jobs=$(nproc)
# Unsigned, whatever the caller's environment says (a signing build is
# signing_test.sh's, which names its own certificate after this).
unset LAB_SIGN_PKCS12 LAB_SIGN_PASSWORD LAB_SIGN_TIMESTAMP_URL

case $kind in
  linux)
    build_type=${4:-}
    configure=(-DCMAKE_BUILD_TYPE="$build_type")
    deliverables=('parallel-lab_*.deb')
    ;;
  windows)
    deps=$(cd "$4" && pwd)
    toolchain=$(basename "$5")  # the calling build's, from the tree built
    build_type=${6:-}
    configure=(--toolchain "$source_dir/cmake/$toolchain"
      -DCMAKE_BUILD_TYPE="$build_type" -DLAB_WINDOWS_DEPS="$deps")
    deliverables=(parallel_lab.exe 'parallel_lab-*-win*.zip')
    # The MSI package comes with the 32-bit build alone.
    [ "$toolchain" = mingw-w64-x86_64.cmake ] || deliverables+=('parallel_lab-*.msi')
    ;;
  web)
    deps=$(cd "$4" && pwd)
    configure=(--toolchain "$5" -DCMAKE_BUILD_TYPE=Release -DLAB_WEB_DEPS="$deps")
    deliverables=(parallel_lab.html 'parallel_lab-*-scorm12.zip' 'parallel_lab-*-scorm2004.zip')
    ;;
  *)
    echo "usage: $0 linux SOURCE BUILD [BUILD_TYPE] | windows SOURCE BUILD DEPS TOOLCHAIN [BUILD_TYPE]" \
      "| web SOURCE BUILD DEPS TOOLCHAIN" >&2
    exit 2
    ;;
esac

deliver() {  # source tree, build folder: configure, build, pack the .deb
  local from=$1 dir=$2
  cmake -S "$from" -B "$dir" -G Ninja "${configure[@]}" \
    -DLAB_BUILD_TESTS=OFF -DLAB_BUILD_TOOLS=OFF -DLAB_BUILD_BENCHMARKS=OFF \
    >"$dir.log" 2>&1 &&
    cmake --build "$dir" -j "$jobs" >>"$dir.log" 2>&1 &&
    if [ "$kind" = linux ]; then
      (cd "$dir" && cpack -B "$dir" >>"$dir.log" 2>&1)
    fi ||
    { cat "$dir.log" >&2; echo "$(basename "$0"): the build in $dir failed" >&2; exit 1; }
}

# The copy: the files git lists (tracked, and untracked but not ignored),
# or, outside git, everything but build folders; dated now.
copy_tree() {  # folder
  mkdir -p "$1"
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -co --exclude-standard -z |
      tar --null --ignore-failed-read -T - -cf -) | tar -xmf - -C "$1"
  else
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -xmf - -C "$1"
  fi
}
