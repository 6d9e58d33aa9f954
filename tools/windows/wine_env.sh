# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The Wine environment of one Windows build folder, sourced by the scripts
# that run the program or its tests under Wine. Each build folder has a
# prefix of its own (BUILD/wine/prefix) and a Russian locale built for it
# (BUILD/wine/locale), so that ANSI (Windows-1251) text and the Cyrillic set
# of the bitmap fonts come out as on a Russian Windows. The prefix is made
# on first use by wine_prefix.sh.
# Usage: source wine_env.sh BUILD
wine_build=$(cd "$1" && pwd)
export WINEPREFIX=$wine_build/wine/prefix
# A 64-bit prefix, as most Windows machines are now; it runs the 32-bit
# programs through Wine's 32-bit half (wine32).
export WINEARCH=win64
export WINEDEBUG=-all
# No prompts to install Wine's .NET and HTML engines.
export WINEDLLOVERRIDES="mscoree,mshtml="
export LOCPATH=$wine_build/wine/locale
export LANG=ru_RU.UTF-8
unset LC_ALL LANGUAGE
