# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's Win32 backend: user32 windows and controls, gdi32 painting and
# fonts, Common Controls 6 through the manifest. The only sources that call
# Windows.
set(PLATFORM_WIN32_SOURCES
  platform/win32/peer.h
  platform/win32/controls.cpp
  platform/win32/windows.cpp
  platform/win32/input.cpp
  platform/win32/painting.cpp
  platform/win32/fonts.cpp
  platform/win32/forms.cpp
  platform/win32/accessibility.cpp
  platform/win32/reader_libraries.h
  platform/win32/reader_libraries.cpp
  platform/win32/display_mode.cpp
  platform/win32/screen_metrics.cpp
  platform/win32/session.cpp
)
set(PLATFORM_WIN32_LIBRARIES user32 gdi32 comctl32 msimg32 uxtheme ole32 oleacc oleaut32)

# lab_embed_pictures(TARGET FILE...) — the built-in pictures compiled into
# the target as byte arrays (a static library carries no resources), for
# platform::built_in_picture_bytes. FILE paths are relative to the source root.
function(lab_embed_pictures target)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/built_in_pictures.cpp)
  set(script ${PROJECT_SOURCE_DIR}/platform/win32/embed_pictures.cmake)
  set(inputs ${ARGN})
  list(TRANSFORM inputs PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE depends)
  string(REPLACE ";" "|" joined "${inputs}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            "-DFILES=${joined}" -P ${script}
    DEPENDS ${depends} ${script}
    COMMENT "Embedding the built-in pictures"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
