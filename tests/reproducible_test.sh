#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the deliverables of the tree twice, from scratch, and compares
# them byte for byte: first from the tree itself in a build folder inside
# it, then from a copy of the tree at another path, its files dated now, in
# a build folder beside the copy (so that a path or a file's time written
# into them shows), a few seconds later and in another time zone (so that a
# clock or local time shows). The deliverables:
#   linux:   the Debian package (cpack);
#   windows: parallel_lab.exe, the zip for schools and the MSI package,
#            cross-built with the Windows libraries of the calling build
#            (DEPS, its deps/prefix);
#   web:     the page and its two learning platform packages, built with
#            emscripten and the web libraries of the calling build (DEPS).
# An MSI is compared like an archive: its tables and streams (msidump).
# On a difference it names the file, and inside an archive the member, that
# differs (with diffoscope's report when diffoscope is installed), and
# leaves both builds in BUILD/reproducible/ to look at; otherwise removes
# them. Neither may hold the path of the tree or of a build folder.
# SOURCE_DATE_EPOCH is left as the caller has it for the first build:
# unset, it takes the last commit's date, which the second is given.
# Usage: reproducible_test.sh linux SOURCE BUILD [BUILD_TYPE]
#        reproducible_test.sh windows SOURCE BUILD DEPS TOOLCHAIN [BUILD_TYPE]
#        reproducible_test.sh web SOURCE BUILD DEPS TOOLCHAIN
set -euo pipefail
source "$(dirname "$0")/support/tree_build.sh"
scratch=$build/reproducible
first=$scratch/first
tree=$scratch/tree
second=$scratch/second-build-elsewhere
rm -rf "$scratch"
mkdir -p "$scratch"

copy_tree "$tree"
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || true)}

start=$(date +%s)
deliver "$source_dir" "$first"
sleep 2  # past the zip format's two-second clock
if [ -n "$epoch" ]; then
  SOURCE_DATE_EPOCH=$epoch TZ=Pacific/Kiritimati deliver "$tree" "$second"
else
  TZ=Pacific/Kiritimati deliver "$tree" "$second"
fi

# Which members of two archives differ: a .deb is an ar archive of tars, a
# zip holds files, an MSI tables and streams; each is unpacked and compared
# file by file.
unpack() {  # archive, folder
  local archive=$1 into=$2
  mkdir -p "$into"
  case $archive in
    *.deb)
      dpkg-deb -R "$archive" "$into" ;;
    *.zip)
      python3 -m zipfile -e "$archive" "$into" ;;
    *.msi)
      msidump --tables --streams --directory "$into" "$archive" >/dev/null ;;
  esac
}

differ=0
compared=()
for pattern in "${deliverables[@]}"; do
  files=("$first"/$pattern)
  [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] ||
    { echo "reproducible_test: the build made no $pattern" >&2; exit 1; }
  name=$(basename "${files[0]}")
  a=$first/$name
  b=$second/$name
  [ -f "$b" ] || { echo "reproducible_test: the second build made no $name" >&2; exit 1; }
  compared+=("$name")
  if cmp "$a" "$b"; then
    continue
  fi
  differ=1
  echo "FAIL: $name differs between $first and $second" >&2
  case $name in
    *.deb | *.zip | *.msi)
      unpack "$a" "$scratch/unpacked-first/$name"
      unpack "$b" "$scratch/unpacked-second/$name"
      for side in first second; do
        (cd "$scratch/unpacked-$side/$name" && find . | sort) >"$scratch/members-$side"
      done
      diff "$scratch/members-first" "$scratch/members-second" >&2 ||
        echo "  the two hold different members (above)" >&2
      members_differ=0
      while read -r member; do
        cmp -s "$scratch/unpacked-first/$name/$member" \
          "$scratch/unpacked-second/$name/$member" ||
          { echo "  member ${member#./} differs" >&2; members_differ=1; }
      done < <(cd "$scratch/unpacked-first/$name" && find . -type f | sort)
      [ "$members_differ" -eq 1 ] ||
        echo "  every member is the same: the archive's own headers differ (times, owners, modes, order)" >&2
      ;;
  esac
  if command -v diffoscope >/dev/null; then
    diffoscope "$a" "$b" >&2 || true
  fi
done

# Neither build may have written the tree's or a build folder's path into
# what is delivered (the same in both builds when it comes from a source
# file's own path): the files, and the members of the archives, searched
# uncompressed.
leaks=0
for name in "${compared[@]}"; do
  look=$scratch/look/$name
  mkdir -p "$look"
  case $name in
    *.deb | *.zip | *.msi) unpack "$first/$name" "$look" ;;
    *) cp "$first/$name" "$look/" ;;
  esac
  while read -r file; do
    member=${file#"$look"/}
    case $file in
      *.gz) text() { gzip -dc "$file"; } ;;
      *) text() { cat "$file"; } ;;
    esac
    for path in "$source_dir" "$build" "$tree"; do
      if text | grep -qaF -- "$path"; then
        echo "FAIL: $name: $member holds the path $path" >&2
        leaks=1
        break
      fi
    done
  done < <(find "$look" -type f | sort)
done

[ "$differ" -eq 0 ] && [ "$leaks" -eq 0 ] || exit 1
took=$(($(date +%s) - start))
rm -rf "$scratch"
echo "reproducible_test: built twice in ${took} s, identical: ${compared[*]}"
