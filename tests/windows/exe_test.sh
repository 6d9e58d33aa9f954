#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as delivered: a 32-bit GUI executable of at most
# 2 MiB that Windows XP SP3 accepts (its header asks for Windows 5.1) and
# that imports only functions XP has (xp_imports.sh), from DLLs every Windows
# has; with its icon, the manifest asking for Common Controls 6 and saying
# the program is aware of the desktop's scale, and the version record
# (Russian product name, the build's version);
# and the zip, holding exactly that executable and the teacher's read-me
# (UTF-8 with a byte-order mark and CR LF, so Notepad shows it on every
# Windows).
# Usage: exe_test.sh PROGRAM.exe ZIP VERSION
set -euo pipefail
exe=$1
zip=$2
release=$3
here=$(dirname "$0")
source "$here/../support/checks.sh" windows_exe_test

size=$(stat -c %s "$exe")
[ "$size" -le $((2 * 1024 * 1024)) ] || fail "the program is $size bytes, over 2 MiB"

headers=$(x86_64-w64-mingw32-objdump -p "$exe")  # reads 32-bit and 64-bit ones
grep -q "^Subsystem.*(Windows GUI)" <<<"$headers" || fail "not a GUI-subsystem program"
# A 32-bit program, which 32-bit and 64-bit Windows both run; XP refuses an
# executable whose header asks for a later system than its own, 5.1.
grep -q "file format pei-i386" <<<"$headers" || fail "not a 32-bit (i386) program"
header_value() { awk -v k="$1" '$1 == k {print $2}' <<<"$headers"; }
for field in OSystem Subsystem; do
  version=$(header_value "Major${field}Version").$(header_value "Minor${field}Version")
  [ "$version" = 5.1 ] || fail "the header's ${field/OSystem/OS} version is $version, not 5.1 (XP)"
done
bash "$here/xp_imports.sh" "$exe" || fail "imports functions Windows XP SP3 lacks"
# DLLs of Windows itself; anything else (the toolchain's libstdc++, libgcc,
# winpthread, giflib, libjpeg) would have to be shipped beside the program.
system_dlls='^(kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|ole32|oleaut32|uxtheme|imm32|msimg32|comdlg32|winmm|version|shlwapi|oleacc|dwmapi|ws2_32|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u)
[ -n "$imports" ] || fail "no import table found"
while read -r dll; do
  [[ $dll =~ $system_dlls ]] || fail "imports $dll, which is not part of Windows"
done <<<"$imports"

res=$(python3 "$here/pe_resources.py" "$exe")
grep -q "^14 1 " <<<"$res" || fail "no icon group 1"
grep -q "^3 1 .* 744$" <<<"$res" || fail "no 32 x 32 16-colour icon (744 bytes)"
grep -q '^manifest .*name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$res" ||
  fail "no manifest asking for Common Controls 6"
grep -q "^24 1 " <<<"$res" || fail "the manifest is not under id 1"
# Aware of the desktop's scale on every monitor, so Windows never stretches
# the window: each entry in the namespace the system reads it from.
manifest=$(sed -n 's/^manifest //p' <<<"$res")
dpi_setting() {  # element, namespace
  xmllint --xpath "string(/*[local-name()='assembly']/*[local-name()='application' and
    namespace-uri()='urn:schemas-microsoft-com:asm.v3']/*[local-name()='windowsSettings']/*[
    local-name()='$1' and namespace-uri()='$2'])" - <<<"$manifest" 2>/dev/null || true
}
[ "$(dpi_setting dpiAwareness http://schemas.microsoft.com/SMI/2016/WindowsSettings)" = \
  "PerMonitorV2, PerMonitor" ] || fail "the manifest's dpiAwareness is not PerMonitorV2, PerMonitor"
[ "$(dpi_setting dpiAware http://schemas.microsoft.com/SMI/2005/WindowsSettings)" = true/pm ] ||
  fail "the manifest's dpiAware (Vista, 7) is not true/pm"
grep -qx "version $release.0" <<<"$res" || fail "file version is not $release.0"
grep -qx "string ProductVersion=$release" <<<"$res" || fail "product version is not $release"
grep -qx "string ProductName=Параллельное соединение проводников" <<<"$res" ||
  fail "product name is not the Russian one"

listing=$(python3 -c '
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
for i in z.infolist():
    print(i.filename)
' "$zip") || fail "$zip cannot be read"
[ "$(sort <<<"$listing" | tr '\n' ' ')" = "README.txt parallel_lab.exe " ] ||
  fail "the zip holds: $listing"
python3 -m zipfile -e "$zip" "$scratch"
cmp -s "$scratch/parallel_lab.exe" "$exe" || fail "the zip's program is not the one built"
readme=$scratch/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "read-me without byte-order mark"
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "read-me lines do not all end in CR LF"
# What a teacher must be told: the exit rules as they are, the window shown
# smaller on small screens, the MSI not in the zip, the warning about an
# unknown publisher, and the way back from a display left at 1600 × 900.
for phrase in "parallel_lab.exe" "Ничего не устанавливается" "Windows XP" "1600 × 900" \
  "режим, что был при запуске" "Esc закрывает программу, только пока фокус у самого окна" \
  "окно показывается" "уменьшенным" "Этого пакета" "в архиве нет" "скачивается отдельно" \
  "НЕИЗВЕСТНЫЙ ИЗДАТЕЛЬ" "Выполнить в любом случае" "Запустите программу ещё раз"; do
  grep -q "$phrase" "$readme" || fail "read-me does not say \"$phrase\""
done

[ "$failures" -eq 0 ] || exit 1
echo "windows_exe_test: $size bytes, imports $(tr '\n' ' ' <<<"$imports")"
