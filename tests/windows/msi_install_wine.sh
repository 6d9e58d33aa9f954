#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI package as an administrator deploys it, under Wine in a prefix of
# its own, made afresh each run (BUILD/msi-install, removed when the test
# passes), on an Xvfb server:
#  - a silent install (msiexec /i … /qn) puts the program and the read-me,
#    byte for byte, into Program Files (x86)\parallel_lab, and nothing
#    anywhere but there, the Start menu's Programs and Windows Installer's
#    own folder;
#  - one shortcut, «Параллельное соединение проводников», a plain one (the
#    package names its target) to the installed program, its working
#    folder the program's;
#  - the entry in Programs and Features, in the 32-bit view of the
#    registry: the Russian name, the publisher, the version, no Modify or
#    Repair, and the product's icon, the program's own;
#  - the program started from the shortcut shows its window, and Esc ends it;
#  - the same package of the next version (made here with
#    cmake/windows_msi_pack.cmake) replaces it: one entry, the new version's;
#    the older package then refuses to go over the newer one;
#  - a silent removal (msiexec /x … /qn) leaves no file, no uninstall entry
#    and no trace of either product in the registry.
# Wine puts a per-machine package's shortcuts into the user's Programs
# folder, where Windows uses All Users' (ProgramData): either is accepted.
# Usage: msi_install_wine.sh BUILD PACKAGE.msi PROGRAM.exe SET_MSI_TEXTS.exe PUBLISHER VERSION
source "$(dirname "$0")/../x11/x_session.sh"
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
tools=$source_dir/tools/windows
build=$(cd "$1" && pwd)
package=$2
program=$3
set_texts=$4
publisher=$5
version=$6
# The read-me the build made for the package (cmake/windows.cmake).
readme=$build/windows/README.txt
icon=$source_dir/resources/icon.ico
name="Параллельное соединение проводников"
folder='C:\Program Files (x86)\parallel_lab'

command -v msiinfo >/dev/null || skip "msiinfo is missing; run tools/setup_debian.sh"
[ -f "$package" ] || fail "no package $package"

# What a package itself says.
package_property() {  # package, name
  msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name {print $2}'
}
product_code=$(package_property "$package" ProductCode)
[[ $product_code =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "the package's ProductCode is \"$product_code\""
# Windows Installer keeps a product under its code packed: each of the first
# three groups reversed, then each byte's two digits swapped.
packed_code() {  # {GUID}
  local g=${1//[\{\}-]/} out="" i
  out=$(rev <<<"${g:0:8}")$(rev <<<"${g:8:4}")$(rev <<<"${g:12:4}")
  for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
  printf '%s' "$out"
}
packed=$(packed_code "$product_code")
# A shortcut whose target is a feature would be an advertised one.
shortcut_target=$(msiinfo export "$package" Shortcut | tr -d '\r' | awk -F'\t' 'NR > 3 {print $5}')
[ "$shortcut_target" = "[#parallel_lab.exe]" ] ||
  fail "the package's shortcut targets \"$shortcut_target\", not the program's file"
note "package $product_code"

prefix_build=$build/msi-install
rm -rf "$prefix_build"
mkdir -p "$prefix_build"
"$tools/wine_prefix.sh" "$prefix_build" >/dev/null

# The next version's package, made as the build makes this one (its tool
# run in this test's prefix, before the prefix's session takes a display).
newer_version=${version%.*}.$((${version##*.} + 1))
newer=$prefix_build/parallel_lab-$newer_version.msi
cmake -DMSI="$newer" -DSTAGE="$prefix_build/stage" -DSOURCE_DIR="$source_dir" \
  -DBUILD_DIR="$prefix_build" -DVERSION="$newer_version" \
  -DUPGRADE_CODE="$(package_property "$package" UpgradeCode | tr -d '{}')" \
  -DPUBLISHER="$publisher" -DPROGRAM="$program" -DREADME="$readme" -DSET_TEXTS="$set_texts" \
  -P "$source_dir/cmake/windows_msi_pack.cmake" >"$SCRATCH/newer.log" 2>&1 ||
  { cat "$SCRATCH/newer.log" >&2; fail "the $newer_version package could not be made"; }
newer_code=$(package_property "$newer" ProductCode)
[ "$newer_code" != "$product_code" ] || fail "the $newer_version package has the same ProductCode"
newer_packed=$(packed_code "$newer_code")
note "package $newer_version: $newer_code"

source "$tools/wine_env.sh" "$prefix_build"
# Wine would copy the shortcut into this machine's own desktop menus.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
drive=$WINEPREFIX/drive_c
trap 'wineserver -k 2>/dev/null || true; x_cleanup' EXIT

start_xvfb 1600x900

windows_path() {  # unix path on Wine's Z: drive
  local path=${1//\//\\}
  printf 'Z:%s' "$path"
}
files() { (cd "$drive" && find . -type f -o -type l | sort); }
msiexec() {  # what, option, package, log name
  local status=0
  wine msiexec "$2" "$(windows_path "$3")" /qn /l*v "$(windows_path "$SCRATCH/$4")" ||
    status=$?
  if [ "$status" -ne 0 ]; then
    iconv -f cp1251 -t utf-8 "$SCRATCH/$4" | tail -n 40 >&2
    fail "$1: msiexec ended with status $status"
  fi
  note "$1: msiexec ended with status 0"
}
# A key of the 32-bit registry as "NAME=VALUE" lines, as reg export writes
# them (strings in quotes, numbers as dword:…); status 1 when it is missing.
registry_key() {  # key, file
  wine reg export "$1" "$(windows_path "$2.reg")" /reg:32 /y >/dev/null 2>&1 || return 1
  iconv -f utf-16 -t utf-8 "$2.reg" | tr -d '\r' | sed -n 's/^"\([^"]*\)"=/\1=/p' >"$2"
}
expect_value() {  # file, name, value
  local found
  found=$(sed -n "s/^$2=//p" "$1")
  [ "$found" = "$3" ] || fail "$(basename "$1"): $2 is $found, expected $3"
}

files >"$SCRATCH/files-before"
msiexec "the install" /i "$package" install.log

# The program's files, and nothing new but them, the shortcut and Windows
# Installer's copy of the package and of the product's icon.
installed=$drive/${folder#C:\\}
installed=${installed//\\//}
cmp "$program" "$installed/parallel_lab.exe" || fail "the installed program is not the built one"
cmp "$readme" "$installed/README.txt" || fail "the installed read-me is not the build's"
files >"$SCRATCH/files-installed"
comm -13 "$SCRATCH/files-before" "$SCRATCH/files-installed" >"$SCRATCH/files-new"
note "new files: $(tr '\n' ';' <"$SCRATCH/files-new")"
unexpected=$(grep -v -e "^./Program Files (x86)/parallel_lab/" -e "/Start Menu/Programs/[^/]*\.lnk$" \
  -e "^./windows/Installer/" "$SCRATCH/files-new" || true)
[ -z "$unexpected" ] || fail "the install wrote elsewhere: $unexpected"

# The shortcut.
mapfile -t shortcuts < <(grep '\.lnk$' "$SCRATCH/files-new" || true)
[ ${#shortcuts[@]} -eq 1 ] || fail "${#shortcuts[@]} shortcuts made, expected one"
shortcut=${shortcuts[0]}
case $shortcut in
  "./ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk" | \
    ./users/*/"AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$name.lnk") ;;
  *) fail "the shortcut is $shortcut, expected «$name.lnk» in the Start menu's Programs" ;;
esac
python3 "$here/shortcut_fields.py" "$drive/$shortcut" >"$SCRATCH/shortcut"
expect_value "$SCRATCH/shortcut" target "$folder\\parallel_lab.exe"
sed -i 's/^\(working_dir=.*\)\\$/\1/' "$SCRATCH/shortcut"
expect_value "$SCRATCH/shortcut" working_dir "$folder"
expect_value "$SCRATCH/shortcut" description "Лабораторная работа по физике, 8 класс"
note "shortcut ${shortcut#./} to $folder\\parallel_lab.exe"

# Programs and Features.
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"
registry_key "$uninstall_key" "$SCRATCH/uninstall" ||
  fail "no entry $uninstall_key in the 32-bit registry"
expect_value "$SCRATCH/uninstall" DisplayName "\"$name\""
expect_value "$SCRATCH/uninstall" Publisher "\"$publisher\""
expect_value "$SCRATCH/uninstall" DisplayVersion "\"$version\""
expect_value "$SCRATCH/uninstall" NoModify dword:00000001
expect_value "$SCRATCH/uninstall" NoRepair dword:00000001
registry_key "HKLM\\Software\\Classes\\Installer\\Products\\$packed" "$SCRATCH/product" ||
  fail "the product $packed is not registered"
product_icon=$(sed -n 's/^ProductIcon="\(.*\)"$/\1/p' "$SCRATCH/product" | sed 's/\\\\/\\/g')
[ -n "$product_icon" ] || fail "the product has no icon"
cmp "$icon" "$(wine winepath -u "$product_icon" 2>/dev/null)" ||
  fail "the product's icon $product_icon is not resources/icon.ico"
note "Programs and Features: $name, $publisher, $version, icon $product_icon"

# The program from the shortcut.
start_program wine start /wait /unix "$drive/$shortcut"
focus_window
key Escape
expect_program_exit "Esc at the window"
# Wine's start returns when the program's process has ended, but its Unix
# process may still hold the program's file mapped for a moment; a file in
# use would only be removed at the next reboot.
program_released() { ! grep -qsF -- "$installed/parallel_lab.exe" /proc/[0-9]*/maps; }
wait_until 10 program_released ||
  fail "the installed program is still in use after its end"

# The next version replaces this one: its entry alone, the program and
# the shortcut in place.
msiexec "the upgrade to $newer_version" /i "$newer" upgrade.log
registry_key "$uninstall_key" "$SCRATCH/uninstall-old" &&
  fail "the upgrade left the $version entry"
newer_key=${uninstall_key%\\*}\\$newer_code
registry_key "$newer_key" "$SCRATCH/uninstall-newer" ||
  fail "no entry $newer_key after the upgrade"
expect_value "$SCRATCH/uninstall-newer" DisplayVersion "\"$newer_version\""
cmp "$program" "$installed/parallel_lab.exe" || fail "no program after the upgrade"
[ -f "$drive/$shortcut" ] || fail "no shortcut after the upgrade"
# The older package refuses (a launch condition): 1603, of which a Unix
# exit status keeps the low byte.
status=0
wine msiexec /i "$(windows_path "$package")" /qn || status=$?
[ "$status" -eq $((1603 % 256)) ] || fail "the $version package over $newer_version ended with status $status"
registry_key "$newer_key" "$SCRATCH/uninstall-newer" || fail "the older package removed the newer"
registry_key "$uninstall_key" "$SCRATCH/uninstall-old" && fail "the older package went over the newer"
note "the $version package refused over $newer_version"

# Removal leaves nothing.
msiexec "the removal" /x "$newer" uninstall.log
registry_key "$newer_key" "$SCRATCH/uninstall-after" &&
  fail "the uninstall entry is still there"
wineserver -k 2>/dev/null || true
wineserver -w  # the registry's files written
files >"$SCRATCH/files-after"
left=$(comm -13 "$SCRATCH/files-before" "$SCRATCH/files-after")
[ -z "$left" ] || fail "the removal left files: $(tr '\n' ';' <<<"$left")"
[ ! -e "$installed" ] || fail "the removal left the folder $folder"
for trace in "$product_code" "$packed" "$newer_code" "$newer_packed" parallel_lab; do
  if grep -qiF -- "$trace" "$WINEPREFIX"/*.reg; then
    grep -iF -- "$trace" "$WINEPREFIX"/*.reg | head -n 5 >&2
    fail "the removal left $trace in the registry"
  fi
done
note "the removal left no file and no registry entry"
# The prefix (over a gigabyte) is kept only when the test fails.
rm -rf "$prefix_build"
echo "PASS"
