# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 32-bit Windows with Debian's mingw-w64, the build
# schools get: one executable that starts on 32-bit and 64-bit Windows, from
# XP SP3 on. The win32 thread model, whose runtime calls nothing newer than
# XP (the POSIX model's winpthread imports GetTickCount64, which XP lacks);
# the program starts no thread, and GoogleTest brings its own Win32 locks.
# Executables are linked statically, so that they need no DLL of the
# toolchain, and marked for Windows 5.1 (XP): XP refuses to start an
# executable whose header asks for a later system.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# Windows' headers declare only what XP SP3 has.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0501 -DWINVER=0x0501")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0501 -DWINVER=0x0501")
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-static -Wl,--major-os-version,5,--minor-os-version,1,--major-subsystem-version,5,--minor-subsystem-version,1")
