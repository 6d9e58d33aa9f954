#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a scratch prefix and checks what landed:
# the program, the desktop entry (desktop-file-validate) and the icon it
# names, the AppStream metainfo under the entry's id (appstreamcli), both
# manual pages (man renders them without a warning). Then makes the Debian
# package with cpack and checks its control data, its file list, the same
# tree inside it, its changelog and DEP-5 copyright file, and lintian's
# verdict (not one tag, at --pedantic -I).
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/support/checks.sh" install_test

for tool in desktop-file-validate cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog \
  lintian appstreamcli man groff xmllint; do
  command -v "$tool" >/dev/null ||
    { echo "install_test: $tool is missing; run tools/setup_debian.sh" >&2; exit 1; }
done
/usr/bin/python3 -c 'import debian.copyright' 2>/dev/null ||
  { echo "install_test: python3-debian is missing; run tools/setup_debian.sh" >&2; exit 1; }

# The entry names the program and the icon; both must be where it says.
# The metainfo carries the entry's id; the manual pages name this version.
check_tree() {  # root of an installed tree (holding bin/ and share/), label
  local root=$1 label=$2
  local entries=("$root"/share/applications/*.desktop)
  [ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] ||
    { fail "$label: not one desktop entry: ${entries[*]}"; return; }
  local entry=${entries[0]} id
  id=$(basename "$entry" .desktop)
  desktop-file-validate "$entry" || fail "$label: desktop-file-validate rejects the entry"
  local exec icon categories
  exec=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  categories=$(sed -n 's/^Categories=//p' "$entry")
  [ -x "$root/bin/$exec" ] || fail "$label: Exec=$exec is not an installed program"
  # One main category; the window's class and the icon are the entry's id.
  [ "$categories" = "Education;Physics;" ] ||
    fail "$label: Categories=$categories"
  [ "$(sed -n 's/^StartupWMClass=//p' "$entry")" = "$id" ] ||
    fail "$label: StartupWMClass is not the entry's id $id"
  [ "$icon" = "$id" ] || fail "$label: Icon=$icon, not the entry's id $id"
  local size png
  for size in 16 24 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x$size/apps/$icon.png
    if [ -f "$png" ]; then
      # PNG signature, then the IHDR chunk: width and height, 4 bytes each.
      local head
      head=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
      [ "${head:0:16}" = 89504e470d0a1a0a ] || fail "$label: $png is not a PNG"
      [ "${head:32:16}" = "$(printf '%08x%08x' "$size" "$size")" ] ||
        fail "$label: $png is not $size x $size"
    else
      fail "$label: no icon $icon.png in hicolor/${size}x$size/apps"
    fi
  done
  xmllint --noout "$root/share/icons/hicolor/scalable/apps/$icon.svg" ||
    fail "$label: no scalable icon $icon.svg"

  local metainfo=$root/share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    [ "$(xmllint --xpath 'string(/component/id)' "$metainfo")" = "$id" ] ||
      fail "$label: the metainfo's id is not the entry's $id"
    # The tree as a software centre reads it: metainfo, entry and launchable.
    appstreamcli validate-tree --no-net --pedantic "$root" >"$scratch/appstream.log" 2>&1 ||
      { cat "$scratch/appstream.log" >&2; fail "$label: appstreamcli validate-tree"; }
  else
    fail "$label: no metainfo $id.metainfo.xml"
  fi

  local page
  for page in man/man1/parallel_lab.1.gz man/ru/man1/parallel_lab.1.gz; do
    [ -f "$root/share/$page" ] || { fail "$label: no manual page $page"; continue; }
    local text warnings
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/$page" 2>"$scratch/man.err")
    warnings=$(cat "$scratch/man.err")
    [ -z "$warnings" ] || fail "$label: man warns about $page: $warnings"
    [[ $(head -n1 <<<"$text") == PARALLEL_LAB\(1\)* ]] || fail "$label: $page has no PARALLEL_LAB(1) head"
    grep -qF "parallel_lab $version" <<<"$text" || fail "$label: $page does not name version $version"
  done
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix" "cmake --install"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "install_test: cpack made no .deb" >&2; exit 1; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = parallel-lab ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libgif7 libjpeg62-turbo libxrandr2 libx11-6 libc6 fonts-liberation; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package: $depends"
done

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
app_id=$(sed -n 's/^LAB_APP_ID:STRING=//p' "$build/CMakeCache.txt")
for path in ./usr/bin/parallel_lab ./usr/share/applications/$app_id.desktop \
  ./usr/share/icons/hicolor/32x32/apps/$app_id.png \
  ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
  ./usr/share/metainfo/$app_id.metainfo.xml \
  ./usr/share/man/man1/parallel_lab.1.gz ./usr/share/man/ru/man1/parallel_lab.1.gz \
  ./usr/share/doc/parallel-lab/changelog.gz ./usr/share/doc/parallel-lab/copyright; do
  grep -qxF "$path" <<<"$listing" || fail ".deb lacks $path"
done

dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" ".deb"

# The changelog's latest entry is this version, by the package's maintainer.
doc=$scratch/root/usr/share/doc/parallel-lab
if [ -f "$doc/changelog.gz" ]; then
  gzip -dc "$doc/changelog.gz" >"$scratch/changelog"
  [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
    fail "changelog's latest entry is not version $version"
  [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)" = "$(field Maintainer)" ] ||
    fail "changelog's maintainer is not the package's $(field Maintainer)"
fi

# The copyright file parses as DEP-5, each Files: pattern matches files of
# the tree, and every font built into the program comes under a licence of
# its own (not the program's, by falling through to Files: *).
if [ -f "$doc/copyright" ]; then
  /usr/bin/python3 - "$doc/copyright" "$source_dir" <<'PY' || fail "copyright file (above)"
import fnmatch, pathlib, subprocess, sys
from debian import copyright

text, tree = sys.argv[1], pathlib.Path(sys.argv[2])
doc = copyright.Copyright(open(text, encoding="utf-8"), strict=True)
listing = subprocess.run(["git", "-C", str(tree), "ls-files", "--cached", "--others",
                          "--exclude-standard"], capture_output=True, text=True)
if listing.returncode == 0:
    files = listing.stdout.split()
else:  # not a git checkout: the tree less its build folders
    files = [str(f.relative_to(tree)) for f in tree.rglob("*") if f.is_file()
             and not f.relative_to(tree).parts[0].startswith(("build", ".git"))]
faults = []
for paragraph in doc.all_files_paragraphs():
    for pattern in paragraph.files:
        if not any(fnmatch.fnmatchcase(f, pattern) for f in files):
            faults.append(f"Files: {pattern} matches nothing in the tree")
program = doc.find_files_paragraph("CMakeLists.txt").license.synopsis
for font in (f for f in files if f.startswith("resources/fonts/")
             and f.endswith((".ttf", ".otf"))):
    if doc.find_files_paragraph(font).license.synopsis == program:
        faults.append(f"{font} is built in but not named under its own licence")
for fault in faults:
    print("copyright:", fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
fi

# Lintian, at its most particular: not one tag, down to the pedantic and
# informational ones (the hardening flags among them). A sanitizer or
# unoptimised build is not hardened (cmake/hardening.cmake), and lintian
# may say exactly that of it, and nothing else.
expected_tags='^$'
if grep -qx "LAB_SANITIZE:BOOL=ON" "$build/CMakeCache.txt" ||
  ! grep -qE "^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo|MinSizeRel)$" \
    "$build/CMakeCache.txt"; then
  expected_tags='^I: parallel-lab: hardening-no-(bindnow|fortify-functions) '
fi
lintian --pedantic -I "$deb" >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log" >&2; fail "lintian failed"; }
if grep -v "running with root privileges" "$scratch/lintian.log" |
  grep -vE "$expected_tags" | grep -q .; then
  cat "$scratch/lintian.log" >&2
  fail "lintian says something"
fi

# With the screenshots' folder known, the metainfo lists exactly the README's
# pictures (docs/screens) and still validates.
cmake -S "$source_dir" -B "$scratch/shots" -DLAB_BUILD_TESTS=OFF -DLAB_BUILD_TOOLS=OFF \
  -DLAB_SCREENSHOTS_URL=https://example.org/screens/ >"$scratch/shots.log" 2>&1 ||
  { cat "$scratch/shots.log" >&2; exit 1; }
shots=$scratch/shots/delivery/$app_id.metainfo.xml
appstreamcli validate --no-net --pedantic "$shots" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "metainfo with screenshots does not validate"; }
listed=$(xmllint --xpath '//screenshot/image/text()' "$shots" | sed 's|.*/||' | sort)
present=$(find "$source_dir/docs/screens" -maxdepth 1 -name '*.png' -printf '%f\n' | sort)
[ "$listed" = "$present" ] ||
  fail "metainfo screenshots ($(tr '\n' ' ' <<<"$listed")) are not docs/screens ($(tr '\n' ' ' <<<"$present"))"

if [ "$failures" -ne 0 ]; then
  echo "dpkg-deb -I:" >&2
  dpkg-deb -I "$deb" >&2
  exit 1
fi
echo "install_test: entry, metainfo and manual pages valid, lintian clean; .deb $(basename "$deb") depends on: $depends"
