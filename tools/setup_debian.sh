#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: with "run", those that
# building and running the program need; with "web", those that building
# the web page needs (tools/web/build.sh); with "test" (the default), both
# and what every test, tool, the Windows build and the browser tests need
# besides. Runs apt-get as root, or through sudo.
set -euo pipefail

# What building and running the program needs (tools/run.sh): 47 packages
# on a fresh Debian 12 machine of the kind CI runs on.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgif-dev libjpeg62-turbo-dev libx11-dev libxrandr-dev
  qt6-wayland
)
# What building the web page needs (tools/web/build.sh): Debian's emscripten
# (with its clang, lld, binaryen and node modules; the machine's node runs
# it), fontTools with brotli for the built-in faces' WOFF2 subsets, pako
# for older browsers' unpacking of the program, and zip for the learning
# platforms' packages: 32 packages on the same machine.
web_packages=(
  cmake ninja-build emscripten python3-fonttools python3-brotli node-pako zip
)
# What the tests and the Windows program need besides (tools/test.sh):
# 643 packages in all on the same machine, 114 of them Wine's 32-bit half
# and 40 the web page's and its browsers' (the 556 counted with Orca, then
# webkit2gtk-driver's 45, icewm's 26, and xclip's, xwayland's and
# libxdamage-dev's one each, sway's 12, and node-pako's one, as apt
# installed them here).
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xdotool imagemagick x11-utils x11-xserver-utils
  xserver-xorg-core xserver-xorg-video-dummy weston
  desktop-file-utils dpkg-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  lintian appstream man-db groff-base python3-debian
  libxml2-utils
  dbus dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # The screen reader the keyboard-only lab is heard through (29 packages).
  orca
  x11-xkb-utils
  valgrind
  # The leaving benchmark's window manager (benchmarks/run_leave.sh), and
  # the X Damage extension's headers for the start seen from outside
  # (benchmarks/x11/draw_watch.cpp).
  twm libxdamage-dev
  # A Wayland desktop with Xwayland (weston starts it), strace to show that
  # the program makes no X11 connection there, and IceWM, a window manager
  # whose frame is not the one the window is first fitted with.
  xwayland strace icewm
  # A Wayland compositor whose outputs change size while it runs (sway's
  # headless backend, swaymsg), for the window following its output there.
  sway
  # The Windows program (tools/windows/): its libraries built from Debian's
  # sources, its zip for schools, and its tests under Wine.
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix nasm zip
  wine wine64 fonts-wine locales python3
  # The 32-bit program schools get (win32 thread model: nothing newer than
  # XP), and Wine's 32-bit half that runs it in the 64-bit prefix, with the
  # X libraries its display driver loads (XRandR for the display mode).
  gcc-mingw-w64-i686-win32 g++-mingw-w64-i686-win32 binutils-mingw-w64-i686
  wine32:i386 libxrandr2:i386 libxinerama1:i386 libxcursor1:i386 libxi6:i386
  libxcomposite1:i386 libxfixes3:i386 libxrender1:i386 libxxf86vm1:i386
  # The MSI package for administrators: wixl builds it from WiX XML,
  # msitools' msiinfo and msidump read it back in its tests.
  wixl msitools
  # Authenticode signatures on the .exe and the .msi (tools/windows/sign.sh)
  # and the throw-away certificate of their test.
  osslsigncode openssl
  # The browsers the web page is tested in (driven by puppeteer-core from
  # npm, with the machine's node and npm), and WebKit: WebKitGTK's
  # MiniBrowser through its WebDriver, on an Xvfb, with xclip and xdotool
  # for its clipboard and paste key.
  chromium firefox-esr webkit2gtk-driver xclip
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup_debian.sh [run|web|test]" >&2; exit 2 ;;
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
# Packages for i386 (Wine's 32-bit half) need that architecture in dpkg.
if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "setup: adding the i386 architecture"
  "${as_root[@]}" dpkg --add-architecture i386
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
