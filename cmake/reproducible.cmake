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
  # The later map wins, so the build folder (often inside the tree) comes
  # last. A map is a plain string prefix, so a build folder "b" would also
  # take the tree's "bench": what lies beside the build folder under a name
  # that begins with its name is mapped back to the tree after it.
  set(maps ${PROJECT_SOURCE_DIR}=. ${PROJECT_BINARY_DIR}=build)
  cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH parent)
  cmake_path(GET PROJECT_BINARY_DIR FILENAME name)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${parent}" NORMALIZE beside_tree)
  if(beside_tree)
    file(GLOB siblings LIST_DIRECTORIES true RELATIVE ${parent} "${parent}/${name}?*")
    foreach(sibling IN LISTS siblings)
      file(RELATIVE_PATH in_tree ${PROJECT_SOURCE_DIR} ${parent}/${sibling})
      list(APPEND maps ${parent}/${sibling}=./${in_tree})
    endforeach()
  endif()
  list(TRANSFORM maps PREPEND -fdebug-prefix-map=)
  add_compile_options(${maps})
endif()
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
