# SPDX-License-Identifier: GPL-3.0-or-later
# Reproducible builds: two builds of the same commit give the same bytes,
# wherever they are built and whenever. The compilers write no build path
# into the debug information: the source tree is named "." and the build
# folder "build" there, which also keeps the Linux program's build id,
# computed over its debug information before it is stripped, the same.
# __FILE__ is left as it is: the tests find their data beside their sources
# by it, and the delivered program does not use it (reproducible_test looks
# for the tree's path in what is delivered). mingw's linker writes 0 for the
# executable's time stamp. The time that archives carry (the zip, the .deb)
# is SOURCE_DATE_EPOCH, through lab_source_date_epoch(); the embedded Qt
# resources carry none (rcc's format 1). Included before any target is made.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # The later map wins, so the build folder (often inside the tree) comes last.
  add_compile_options(
    -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.
    -fdebug-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
