# SPDX-License-Identifier: GPL-3.0-or-later
# A web program's script and WebAssembly put into one page by
# tools/web/make_page.py, with the page's template, its first script, the
# window's two faces and the icon: the program's page (cmake/web_page.cmake)
# and any other page that must be made exactly as it is (the window cases
# in a browser). The faces are the ones cmake/web_page.cmake cuts down,
# where the cutting tool is in the tree, else the fonts whole. Included by
# each directory that makes a page (it sets the faces' variables there).

if(EXISTS ${PROJECT_SOURCE_DIR}/tools/web/subset_fonts.py)
  set(LAB_PAGE_SANS ${CMAKE_BINARY_DIR}/faces/LabSans-Regular.woff2)
  set(LAB_PAGE_SERIF ${CMAKE_BINARY_DIR}/faces/LabSerif-Italic.woff2)
else()
  set(LAB_PAGE_SANS ${PROJECT_SOURCE_DIR}/resources/fonts/LiberationSans-Regular.ttf)
  set(LAB_PAGE_SERIF ${PROJECT_SOURCE_DIR}/resources/fonts/LiberationSerif-Italic.ttf)
endif()

# pako's inflate, which older browsers unpack the program with (Debian's
# node-pako).
find_file(LAB_PAKO_INFLATE pako_inflate.es5.min.js PATHS /usr/share/nodejs/pako/dist
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT LAB_PAKO_INFLATE)
  message(FATAL_ERROR "pako's inflate is missing: install node-pako (tools/setup_debian.sh web)")
endif()
find_program(LAB_NODE node NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# lab_one_page(TARGET PAGE COMMENT [FIRST_WINDOW] [DEPENDS...]): makes PAGE
# from TARGET's script and its .wasm beside it; with FIRST_WINDOW, the page
# shows the window as the program first shows it while the program starts
# (tools/web/first_window.mjs runs the program once to make it); DEPENDS
# names what else it waits for (the faces, or the target that makes them).
function(lab_one_page target page comment)
  cmake_parse_arguments(PARSE_ARGV 3 arg "FIRST_WINDOW" "" "")
  set(first "")
  if(arg_FIRST_WINDOW)
    set(first --first ${LAB_NODE})
  endif()
  add_custom_command(OUTPUT ${page}
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web/make_page.py
      ${PLATFORM_WEB_PAGE} ${PLATFORM_WEB_START} $<TARGET_FILE:${target}>
      $<TARGET_FILE_DIR:${target}>/${target}.wasm ${LAB_PAGE_SANS} ${LAB_PAGE_SERIF}
      ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
      "Лабораторные работы, 8 класс" ${page} --inflate ${LAB_PAKO_INFLATE} ${first}
    DEPENDS ${target} ${PLATFORM_WEB_PAGE} ${PLATFORM_WEB_START}
      ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
      ${PROJECT_SOURCE_DIR}/tools/web/make_page.py
      ${PROJECT_SOURCE_DIR}/tools/web/first_window.mjs ${LAB_PAKO_INFLATE}
      ${arg_UNPARSED_ARGUMENTS}
    COMMENT "${comment}")
endfunction()
