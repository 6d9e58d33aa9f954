#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks what landed:
# the program, the desktop entry (desktop-file-validate) and the icon it
# names. Then makes the Debian package with cpack and checks its control
# data, its file list and the entry inside it.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in desktop-file-validate cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null ||
    { echo "install_test: $tool is missing; run tools/setup_debian.sh" >&2; exit 1; }
done

# The entry names the program and the icon; both must be where it says.
check_tree() {  # root of an installed tree (holding bin/ and share/), label
  local root=$1 label=$2
  local entry=$root/share/applications/parallel_lab.desktop
  [ -f "$entry" ] || { fail "$label: no desktop entry"; return; }
  desktop-file-validate "$entry" || fail "$label: desktop-file-validate rejects the entry"
  local exec icon categories
  exec=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  categories=$(sed -n 's/^Categories=//p' "$entry")
  [ -x "$root/bin/$exec" ] || fail "$label: Exec=$exec is not an installed program"
  [ "$categories" = "Education;Science;Physics;" ] ||
    fail "$label: Categories=$categories"
  local png=$root/share/icons/hicolor/32x32/apps/$icon.png
  if [ -f "$png" ]; then
    # PNG signature, then the IHDR chunk: width and height, 4 bytes each.
    local head
    head=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
    [ "${head:0:16}" = 89504e470d0a1a0a ] || fail "$label: $icon.png is not a PNG"
    [ "${head:32:16}" = 0000002000000020 ] || fail "$label: $icon.png is not 32 x 32"
  else
    fail "$label: no icon $icon.png in hicolor/32x32/apps"
  fi
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix" "cmake --install"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "install_test: cpack made no .deb" >&2; exit 1; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = parallel-lab ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.0.0 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libgif7 libjpeg62-turbo libxrandr2 libx11-6 libc6 fonts-liberation; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package: $depends"
done

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/parallel_lab ./usr/share/applications/parallel_lab.desktop \
  ./usr/share/icons/hicolor/32x32/apps/parallel_lab.png; do
  grep -qxF "$path" <<<"$listing" || fail ".deb lacks $path"
done

dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" ".deb"

if [ "$failures" -ne 0 ]; then
  echo "dpkg-deb -I:" >&2
  dpkg-deb -I "$deb" >&2
  exit 1
fi
echo "install_test: entry valid, .deb $(basename "$deb") depends on: $depends"
