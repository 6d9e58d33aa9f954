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

# lab_one_page(TARGET PAGE COMMENT [DEPENDS...]): makes PAGE from TARGET's
# script and its .wasm beside it; DEPENDS names what else it waits for (the
# faces, or the target that makes them).
function(lab_one_page target page comment)
  add_custom_command(OUTPUT ${page}
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/web/make_page.py
      ${PLATFORM_WEB_PAGE} ${PLATFORM_WEB_START} $<TARGET_FILE:${target}>
      $<TARGET_FILE_DIR:${target}>/${target}.wasm ${LAB_PAGE_SANS} ${LAB_PAGE_SERIF}
      ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
      "Лабораторные работы, 8 класс" ${page}
    DEPENDS ${target} ${PLATFORM_WEB_PAGE} ${PLATFORM_WEB_START}
      ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
      ${PROJECT_SOURCE_DIR}/tools/web/make_page.py ${ARGN}
    COMMENT "${comment}")
endfunction()
