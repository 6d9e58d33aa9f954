# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64, in its POSIX
# thread model (winpthread linked statically like the rest; it needs Vista
# or later). Executables are linked statically, so that they need no DLL of
# the toolchain. Not the build schools get: that is the 32-bit one
# (mingw-w64-i686.cmake), which also runs on 64-bit Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
