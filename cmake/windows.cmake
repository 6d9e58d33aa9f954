# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a GUI-subsystem executable (no console window) that
# carries the application manifest, which asks for the themed Common
# Controls 6, the 32 × 32 icon and the version record, all through
# resources/windows/app.rc; and the zip handed to schools, which holds the
# executable and the teacher's read-me (resources/windows/README.txt), packed
# the same way every time (reproducible_zip.cmake); beside it the MSI package for
# administrators (windows_msi.cmake).
if(NOT WIN32)
  return()
endif()

set_target_properties(parallel_lab PROPERTIES WIN32_EXECUTABLE ON)
target_sources(parallel_lab PRIVATE ${PROJECT_SOURCE_DIR}/resources/windows/app.rc)
if(MSVC)
  # The manifest comes from the resource script alone.
  target_link_options(parallel_lab PRIVATE /MANIFEST:NO)
endif()
if(MINGW)
  # The delivered program carries no symbols.
  target_link_options(parallel_lab PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

set(zip ${CMAKE_BINARY_DIR}/${LAB_WINDOWS_ZIP})
set(readme ${PROJECT_SOURCE_DIR}/resources/windows/README.txt)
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
