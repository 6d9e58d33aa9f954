#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: with "run", those that
# building and running the program need; with "test" (the default), those
# and what every test, tool and the Windows build need besides. Runs
# apt-get as root, or through sudo.
set -euo pipefail

# What building and running the program needs (tools/run.sh): 36 packages
# on a fresh Debian 12 machine of the kind CI runs on.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgif-dev libjpeg62-turbo-dev libx11-dev libxrandr-dev
  qt6-wayland
)
# What the tests and the Windows program need besides (tools/test.sh):
# 249 packages in all on the same machine.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xdotool imagemagick x11-utils x11-xserver-utils
  xserver-xorg-core xserver-xorg-video-dummy weston
  desktop-file-utils dpkg-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  lintian appstream man-db groff-base python3-debian
  libxml2-utils
  dbus dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  x11-xkb-utils
  valgrind
  # The Windows program (tools/windows/): its libraries built from Debian's
  # sources, and its tests under Wine.
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix nasm
  wine wine64 fonts-wine locales python3
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup_debian.sh [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "setup: missing packages (${missing[*]}); run this as root or install sudo" >&2
    exit 1
  }
  as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
