# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a GUI-subsystem executable (no console window) that
# carries the application manifest, which asks for the themed Common
# Controls 6, the 32 × 32 icon and the version record, all through
# resources/windows/app.rc; and the zip handed to schools, which holds the
# executable and the teacher's read-me (resources/windows/README.txt.in), packed
# the same way every time (reproducible_zip.cmake); beside it the MSI package for
# administrators (windows_msi.cmake).
if(NOT WIN32)
  return()
endif()

set_target_properties(parallel_lab PROPERTIES WIN32_EXECUTABLE ON)
# The version, the manifest and the read-me carry the project's version:
# made here from their .in files, in the build's windows/ folder, where
# the resource script finds the first two.
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "project(VERSION) must be MAJOR.MINOR.PATCH, not ${PROJECT_VERSION}")
endif()
set(LAB_WINDOWS_GENERATED ${CMAKE_BINARY_DIR}/windows)
set(windows_texts ${PROJECT_SOURCE_DIR}/resources/windows)
configure_file(${windows_texts}/lab_version.h.in ${LAB_WINDOWS_GENERATED}/lab_version.h @ONLY)
configure_file(${windows_texts}/app.manifest.in ${LAB_WINDOWS_GENERATED}/app.manifest @ONLY)
# Notepad on every Windows reads UTF-8 with its byte-order mark and CR LF.
set(readme ${LAB_WINDOWS_GENERATED}/README.txt)
configure_file(${windows_texts}/README.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)
target_sources(parallel_lab PRIVATE ${windows_texts}/app.rc)
target_include_directories(parallel_lab PRIVATE ${LAB_WINDOWS_GENERATED})
set_property(SOURCE ${windows_texts}/app.rc APPEND PROPERTY OBJECT_DEPENDS
  ${LAB_WINDOWS_GENERATED}/lab_version.h ${LAB_WINDOWS_GENERATED}/app.manifest)
if(MSVC)
  # The manifest comes from the resource script alone.
  target_link_options(parallel_lab PRIVATE /MANIFEST:NO)
endif()
if(MINGW)
  # The delivered program carries no symbols.
  target_link_options(parallel_lab PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/windows_sign.cmake)

set(zip ${CMAKE_BINARY_DIR}/${LAB_WINDOWS_ZIP})
set(zip_script ${CMAKE_CURRENT_LIST_DIR}/reproducible_zip.cmake)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -DZIP=${zip} -DSTAGE=${CMAKE_BINARY_DIR}/zip
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DFILES=$<TARGET_FILE:parallel_lab>|${readme}"
    -P ${zip_script}
  DEPENDS parallel_lab ${readme} ${zip_script}
    ${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake
  COMMENT "Packing ${LAB_WINDOWS_ZIP}"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${zip})

include(${CMAKE_CURRENT_LIST_DIR}/windows_msi.cmake)

# What the build delivers, by name, for tools/windows/build.sh to tell.
file(WRITE ${CMAKE_BINARY_DIR}/windows_deliverables.txt
  "${LAB_WINDOWS_ZIP}\n${LAB_WINDOWS_MSI}\n")
