#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every function a Windows executable imports exists on Windows XP SP3: a C
# file taking the address of each imported Windows function is compiled
# against mingw-w64's headers set for XP (_WIN32_WINNT and WINVER 0x0501),
# which declare a function only for the versions that have it, so a name
# from Vista or later does not compile. The C runtime (msvcrt.dll) is the
# exception: mingw-w64 declares its functions at every version, and what
# XP's msvcrt.dll lacks are the secure functions (…_s), which are refused by
# name. comctl32's subclassing functions are exported by name only from
# version 6, which only the manifest brings: XP's own comctl32 (5.8) has
# them by ordinal alone, so they must be imported by their ordinals, which
# are checked against the ones both versions share (and the functions then
# checked like the rest). Other imports by ordinal, and DLLs that XP does
# not have (dwmapi, the api-ms-win-* sets), fail outright. Prints the names
# that fail.
# Usage: xp_imports.sh PROGRAM.exe
set -euo pipefail
exe=$1
cc=i686-w64-mingw32-gcc-win32
objdump=x86_64-w64-mingw32-objdump  # reads 32-bit and 64-bit executables
source "$(dirname "$0")/../support/checks.sh" xp_imports "$cc" "$objdump"

# "dll hint name" per imported function, the DLL in lower case; an import
# by ordinal has its ordinal for hint and "<none>" for name.
"$objdump" -p "$exe" | awk '
  /^\tDLL Name: / { dll = tolower($3); next }
  /^\t[0-9a-f]+\t +[0-9]+  / && dll != "" { print dll, $2, $3 }
  /^$/ { dll = "" }' >"$scratch/imports"
[ -s "$scratch/imports" ] || { echo "xp_imports: no imports found in $exe" >&2; exit 1; }

# The headers that declare each XP DLL's functions (winsock2.h before
# windows.h, as it must come).
headers='#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <imm.h>
#include <mmsystem.h>
#include <objbase.h>
#include <oleacc.h>
#include <oleauto.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <uxtheme.h>
#include <winver.h>'
# "dll ordinal name": the imports by ordinal that XP's DLLs and their later
# versions agree on.
by_ordinal='comctl32.dll 410 SetWindowSubclass
comctl32.dll 412 RemoveWindowSubclass
comctl32.dll 413 DefSubclassProc'
# Functions that XP's own version of the DLL does not export by name.
ordinal_only='^comctl32\.dll (SetWindowSubclass|GetWindowSubclass|RemoveWindowSubclass|DefSubclassProc)$'
xp_dlls='^(kernel32|user32|gdi32|comctl32|advapi32|shell32|ole32|oleaut32|oleacc|uxtheme|imm32|msimg32|comdlg32|winmm|version|shlwapi|ws2_32)\.dll$'

{
  echo "$headers"
  echo "typedef void (*any_function)(void);"
  echo "any_function imported[] = {"
} >"$scratch/imports.c"
: >"$scratch/by_ordinal"
while read -r dll hint name; do
  if [ "$name" = "<none>" ]; then
    name=$(awk -v d="$dll" -v o="$hint" '$1 == d && $2 == o {print $3}' <<<"$by_ordinal")
    if [ -z "$name" ]; then
      fail "$dll: ordinal $hint, an import by ordinal which cannot be checked"
      continue
    fi
    echo "$dll $hint $name" >>"$scratch/by_ordinal"
    echo "  (any_function)&$name,  /* $dll, ordinal $hint */" >>"$scratch/imports.c"
  elif [[ "$dll $name" =~ $ordinal_only ]]; then
    fail "$dll: $name is exported by name only from version 6; import it by ordinal"
  elif [ "$dll" = msvcrt.dll ]; then
    [[ $name != *_s ]] || fail "msvcrt.dll: $name is a secure function, which XP's msvcrt.dll lacks"
  elif [[ $dll =~ $xp_dlls ]]; then
    echo "  (any_function)&$name,  /* $dll */" >>"$scratch/imports.c"
  else
    fail "$dll: not a DLL of Windows XP ($name)"
  fi
done <"$scratch/imports"
echo "};" >>"$scratch/imports.c"

if ! "$cc" -D_WIN32_WINNT=0x0501 -DWINVER=0x0501 -fsyntax-only \
  "$scratch/imports.c" 2>"$scratch/errors"; then
  names=$(grep -o "‘[A-Za-z0-9_]*’ undeclared" "$scratch/errors" | tr -d '‘’' | cut -d' ' -f1 | sort -u)
  if [ -n "$names" ]; then
    while read -r name; do
      fail "$(awk -v n="$name" '$3 == n {print $1; exit}' "$scratch/imports" "$scratch/by_ordinal"): $name is not declared for Windows XP"
    done <<<"$names"
  else
    cat "$scratch/errors" >&2
    fail "the import check did not compile"
  fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "xp_imports: $(wc -l <"$scratch/imports") functions, all on Windows XP SP3"
