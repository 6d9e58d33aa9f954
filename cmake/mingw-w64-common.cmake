# SPDX-License-Identifier: GPL-3.0-or-later
# What both mingw-w64 toolchain files share, once MINGW_TRIPLET and the
# compilers are set: the toolchain's resource compiler and assembler, and
# libraries, headers and packages looked for under the toolchain's root
# (and the prefixes the build adds), programs on the build machine.
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
