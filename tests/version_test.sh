#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is written once, in CMake's project(VERSION): a copy of the
# tree whose project() names the next patch version (1.0.1 after 1.0.0) is
# built from scratch, and everything delivered must say that version and
# none says the tree's own:
#   linux:   the Debian package's file name and its control file's
#            Version; its changelog's first entry, the AppStream release
#            and the manual pages; no text in the package names the old
#            version;
#   windows: the zip's and the MSI's file names and what the build
#            announces; the executable's version record (numbers and
#            texts) and its manifest's identity; the read-me in the zip
#            ("Версия ..." and the MSI it names); the MSI's ProductVersion
#            and the read-me it installs. None of them names the old
#            version;
#   web:     the two learning platform packages' file names, and their
#            manifests' version and identifier; neither manifest names
#            the old version.
# Usage: version_test.sh linux SOURCE BUILD [BUILD_TYPE]
#        version_test.sh windows SOURCE BUILD DEPS TOOLCHAIN [BUILD_TYPE]
#        version_test.sh web SOURCE BUILD DEPS TOOLCHAIN
set -euo pipefail
source "$(dirname "$0")/support/tree_build.sh"
here=$(cd "$(dirname "$0")" && pwd)
scratch=$build/version
tree=$scratch/tree
out=$scratch/build
rm -rf "$scratch"
mkdir -p "$scratch"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

copy_tree "$tree"
project_line='^project(parallel_lab VERSION \([0-9]*\)\.\([0-9]*\)\.\([0-9]*\) '
old=$(sed -n "s/$project_line.*/\\1.\\2.\\3/p" "$tree/CMakeLists.txt")
[ -n "$old" ] || { echo "version_test: no project(VERSION) in CMakeLists.txt" >&2; exit 1; }
IFS=. read -r major minor patch <<<"$old"
new=$major.$minor.$((patch + 1))
sed -i "s/$project_line/project(parallel_lab VERSION $new /" "$tree/CMakeLists.txt"
grep -q "^project(parallel_lab VERSION $new " "$tree/CMakeLists.txt" ||
  { echo "version_test: the copy's version was not set" >&2; exit 1; }
echo "version_test: the tree says $old, its copy $new"
deliver "$tree" "$out"

# No text names the old version (1.0.0, or 1.0.0.0 as a four-part one).
old_re="(^|[^0-9.])${old//./\\.}([^0-9]|$)"
none_old() {  # file, what
  if grep -aqE "$old_re" "$1"; then
    fail "$2 names the old version $old: $(grep -aoE ".{0,30}$old_re.{0,10}" "$1" | head -n 1)"
  fi
}

case $kind in
  linux)
    debs=("$out"/parallel-lab_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "version_test: no .deb" >&2; exit 1; }
    deb=${debs[0]}
    [[ $(basename "$deb") == "parallel-lab_${new}_"*.deb ]] || fail "the package is $(basename "$deb")"
    [ "$(dpkg-deb -f "$deb" Version)" = "$new" ] || fail "control Version is $(dpkg-deb -f "$deb" Version)"
    root=$scratch/deb
    dpkg-deb -x "$deb" "$root"
    changelog=$(find "$root" -name 'changelog*.gz' | head -n 1)
    [ -n "$changelog" ] || fail "the package has no changelog"
    [ -z "$changelog" ] || [[ $(gzip -dc "$changelog" | head -n 1) == "parallel-lab ($new) "* ]] ||
      fail "the changelog's first entry is: $(gzip -dc "$changelog" | head -n 1)"
    metainfo=$(find "$root" -name '*.metainfo.xml' | head -n 1)
    [ -n "$metainfo" ] && grep -q "<release version=\"$new\"" "$metainfo" ||
      fail "the metainfo's release is not $new"
    while read -r file; do
      case $file in
        *.gz) gzip -dc "$file" >"$scratch/text" ;;
        *) cp "$file" "$scratch/text" ;;
      esac
      grep -Iq . "$scratch/text" 2>/dev/null || continue  # binaries: the program, the icon
      none_old "$scratch/text" "${file#"$root"}"
    done < <(find "$root" -type f | sort)
    ;;
  windows)
    zip=$out/parallel_lab-$new-win32.zip
    msi=$out/parallel_lab-$new.msi
    [ -f "$zip" ] || fail "no $(basename "$zip"); the build made: $(cd "$out" && ls ./*.zip)"
    [ -f "$msi" ] || fail "no $(basename "$msi"); the build made: $(cd "$out" && ls ./*.msi)"
    [ "$(tr '\n' ' ' <"$out/windows_deliverables.txt")" = "$(basename "$zip") $(basename "$msi") " ] ||
      fail "the build announces $(tr '\n' ' ' <"$out/windows_deliverables.txt")"
    res=$(python3 "$here/windows/pe_resources.py" "$out/parallel_lab.exe")
    for line in "version $new.0" "string FileVersion=$new" "string ProductVersion=$new"; do
      grep -qx "$line" <<<"$res" || fail "the executable's version record lacks \"$line\""
    done
    manifest=$(sed -n 's/^manifest //p' <<<"$res")
    identity=$(xmllint --xpath "string(/*[local-name()='assembly']/*[local-name()='assemblyIdentity']/@version)" - <<<"$manifest")
    [ "$identity" = "$new.0" ] || fail "the manifest's identity is version $identity"
    printf '%s\n' "$res" >"$scratch/resources"
    none_old "$scratch/resources" "the executable's resources"
    if [ -f "$zip" ]; then
      python3 -m zipfile -e "$zip" "$scratch/zip"
      readme=$scratch/zip/README.txt
      grep -q "Версия $new\." "$readme" || fail "the zip's read-me does not say \"Версия $new.\""
      grep -q "parallel_lab-$new\.msi" "$readme" || fail "the zip's read-me does not name parallel_lab-$new.msi"
      none_old "$readme" "the zip's read-me"
    fi
    if [ -f "$msi" ]; then
      msiinfo export "$msi" Property >"$scratch/property"
      grep -q "^ProductVersion	$new"$'\r'"\?\$" "$scratch/property" ||
        fail "the MSI's ProductVersion is $(grep ProductVersion "$scratch/property")"
      none_old "$scratch/property" "the MSI's properties"
      (cd "$scratch" && mkdir -p msi && cd msi && msiextract "$msi" >/dev/null)
      installed=$(find "$scratch/msi" -name README.txt | head -n 1)
      [ -n "$installed" ] && cmp -s "$installed" "${readme:-/dev/null}" ||
        fail "the MSI installs another read-me than the zip's"
    fi
    ;;
  web)
    for standard in scorm12 scorm2004; do
      package=$out/parallel_lab-$new-$standard.zip
      if [ ! -f "$package" ]; then
        fail "no $(basename "$package"); the build made: $(cd "$out" && ls ./*.zip)"
        continue
      fi
      python3 -m zipfile -e "$package" "$scratch/$standard"
      manifest=$scratch/$standard/imsmanifest.xml
      [ "$(xmllint --xpath "string(/*/@version)" "$manifest")" = "$new" ] &&
        [ "$(xmllint --xpath "string(/*/@identifier)" "$manifest")" = "parallel_lab-$new" ] ||
        fail "the $standard manifest is not version $new"
      none_old "$manifest" "the $standard manifest"
    done
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
rm -rf "$scratch"
echo "version_test: every deliverable says $new"
