# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: a GUI-subsystem executable (no console window) that
# carries the application manifest, which asks for the themed Common
# Controls 6, the 32 × 32 icon and the version record, all through
# resources/windows/app.rc; and the zip handed to schools, which holds the
# executable and the teacher's read-me (resources/windows/README.txt).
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
set(stage ${CMAKE_BINARY_DIR}/zip)
set(readme ${PROJECT_SOURCE_DIR}/resources/windows/README.txt)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:parallel_lab> ${readme} ${stage}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage}
    ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip parallel_lab.exe README.txt
  DEPENDS parallel_lab ${readme}
  COMMENT "Packing ${LAB_WINDOWS_ZIP}")
add_custom_target(windows_zip ALL DEPENDS ${zip})
