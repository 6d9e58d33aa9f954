#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Wine prefix of a Windows build folder, once (~10 s; a prefix
# already made is left as it is):
#  - the ru_RU.UTF-8 locale built with localedef into the folder's LOCPATH;
#  - a new prefix (wineboot), with no X display, so it is tied to none;
#  - Arial and Times New Roman replaced by their metric twins Liberation Sans
#    and Liberation Serif (Wine would give Liberation Sans for both);
#  - Wine's own fonts (fonts-wine: MS Sans Serif and the other bitmap fonts)
#    copied into the prefix's Fonts folder, where Wine 8.0 finds them;
#  - with DPI given, the desktop's scale: the user's LogPixels under
#    HKCU\Control Panel\Desktop, where Windows keeps it (Wine 8.0 reads it
#    there first; 96 is 100 %, 144 is 150 %).
# Concurrent calls wait for the first one.
# Usage: wine_prefix.sh BUILD [DPI]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_env.sh" "$1"
ready=$WINEPREFIX/.lab-prefix-ready
[ -e "$ready" ] && exit 0

mkdir -p "$wine_build/wine"
exec 9>"$wine_build/wine/.prefix.lock"
flock 9
[ -e "$ready" ] && exit 0

for tool in wine wineboot wineserver localedef; do
  command -v "$tool" >/dev/null ||
    { echo "wine_prefix: $tool is missing; run tools/setup_debian.sh" >&2; exit 1; }
done

mkdir -p "$LOCPATH"
localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8"

# A half-made prefix from an interrupted run goes, with its session.
[ ! -d "$WINEPREFIX" ] || wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
unset DISPLAY WAYLAND_DISPLAY
wineboot -i >/dev/null 2>&1
replacements='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$replacements" /v Arial /d "Liberation Sans" /f >/dev/null 2>&1
wine reg add "$replacements" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null 2>&1
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
if [ -n "${2:-}" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
fi
wineserver -w
touch "$ready"
echo "wine_prefix: made $WINEPREFIX"
