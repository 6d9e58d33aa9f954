# SPDX-License-Identifier: GPL-3.0-or-later
# The web program as one page: parallel_lab.html, with the program's script
# and its WebAssembly (base64), the pictures inside the WebAssembly and the two
# faces, cut down to the characters the window uses, inside its @font-face
# rules. It opens from file:// or any server and asks for nothing else.
# Beside it, the page packed for learning platforms (SCORM 1.2 and 2004).
include_guard(GLOBAL)

# The program's own texts decide which characters the faces keep.
set(lab_page_texts ${APP_SOURCES} ${PAGES_SOURCES} ${BENCH_SOURCES})
list(FILTER lab_page_texts INCLUDE REGEX "\\.(cpp|h)$")
list(TRANSFORM lab_page_texts PREPEND ${PROJECT_SOURCE_DIR}/)
include(${CMAKE_CURRENT_LIST_DIR}/one_page.cmake)
set(lab_faces_dir ${CMAKE_BINARY_DIR}/faces)
set(lab_subset ${PROJECT_SOURCE_DIR}/tools/web/subset_fonts.py)
if(EXISTS ${lab_subset})
  add_custom_command(OUTPUT ${LAB_PAGE_SANS} ${LAB_PAGE_SERIF}
    COMMAND python3 ${lab_subset} ${lab_faces_dir} ${lab_page_texts}
    DEPENDS ${lab_subset} ${lab_page_texts}
      ${PROJECT_SOURCE_DIR}/resources/fonts/LiberationSans-Regular.ttf
      ${PROJECT_SOURCE_DIR}/resources/fonts/LiberationSerif-Italic.ttf
    COMMENT "Cutting the faces down to the window's characters")
endif()

set(lab_page ${CMAKE_BINARY_DIR}/parallel_lab.html)
lab_one_page(parallel_lab ${lab_page} "Putting the program into one page" FIRST_WINDOW
  ${LAB_PAGE_SANS} ${LAB_PAGE_SERIF})
add_custom_target(parallel_lab_page ALL DEPENDS ${lab_page})

# The same page as a SCORM package for learning platforms, one for each
# version of the standard: the manifest (imsmanifest.xml, one SCO) and the
# page, packed the same way every time.
set(LAB_TITLE "Параллельное соединение проводников")
set(lab_zip_script ${PROJECT_SOURCE_DIR}/cmake/reproducible_zip.cmake)
set(lab_scorm_packages "")
foreach(standard IN ITEMS scorm12 scorm2004)
  set(stage ${CMAKE_BINARY_DIR}/${standard})
  set(manifest_in ${PROJECT_SOURCE_DIR}/packaging/scorm/imsmanifest-${standard}.xml.in)
  configure_file(${manifest_in} ${stage}/imsmanifest.xml @ONLY NEWLINE_STYLE UNIX)
  set(package ${CMAKE_BINARY_DIR}/parallel_lab-${PROJECT_VERSION}-${standard}.zip)
  add_custom_command(OUTPUT ${package}
    COMMAND ${CMAKE_COMMAND} -DZIP=${package} -DSTAGE=${stage}/zip
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DFILES=${stage}/imsmanifest.xml|${lab_page}"
      -P ${lab_zip_script}
    DEPENDS ${lab_page} ${stage}/imsmanifest.xml ${manifest_in} ${lab_zip_script}
      ${PROJECT_SOURCE_DIR}/cmake/source_date_epoch.cmake
    COMMENT "Packing parallel_lab-${PROJECT_VERSION}-${standard}.zip"
    VERBATIM)
  list(APPEND lab_scorm_packages ${package})
endforeach()
add_custom_target(parallel_lab_scorm ALL DEPENDS ${lab_scorm_packages})
