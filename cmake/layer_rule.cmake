# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' rule, held when CMake configures: the program (app/, pages/,
# bench/) includes only the layer's public headers, and the layer's own
# shared part includes no toolkit or system window header either. A source
# that breaks it stops the configure with its file, line and include.
#
# The compiler holds most of it already, as the program's library is built
# with the layer library's include path alone (no Qt directories); the check
# here also catches what every compiler finds anyway (windows.h under
# mingw-w64) and a backend's private header, which lies in the same tree.
#
#   lab_hold_layer_rule(TARGET [ALLOW regex...])
#     checks the target's own C++ sources; includes matching an ALLOW
#     regex are let through (the decoder's giflib and libjpeg headers).
#   lab_check_layer_includes(RESULT file... [ALLOW regex...])
#     the check itself; RESULT is empty when every file keeps the rule,
#     else one line per breach. Also usable in script mode (cmake -P).

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# What the program and the layer's shared part never include: a backend's
# folder, the headers only the layer and its backends share (the layer's
# own part lets those through), Qt, X11 and XCB, Windows' headers, the
# browser's.
set(LAB_FORBIDDEN_INCLUDES
  "^platform/(qt|win32|web|backend)/"
  "^Q[A-Za-z0-9_]*$"
  "^Qt[A-Za-z0-9_]*/"
  "^X11/"
  "^xcb/"
  "^(windows|windowsx|winuser|wingdi|winbase|commctrl|uxtheme|oleacc|ole2|objbase|oleauto|shellapi|mmsystem|dwmapi|shlobj|vssym32)\\.h$"
  "^emscripten(/|\\.h$)"
)

function(lab_check_layer_includes result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALLOW")
  set(breaches "")
  foreach(file IN LISTS arg_UNPARSED_ARGUMENTS)
    if(NOT file MATCHES "\\.(h|hpp|c|cc|cpp)$" OR NOT EXISTS "${file}")
      continue()
    endif()
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    file(STRINGS "${file}" all_lines)
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(included "${CMAKE_MATCH_1}")
      string(TOLOWER "${included}" lowered)
      set(allowed FALSE)
      foreach(allow IN LISTS arg_ALLOW)
        if(included MATCHES "${allow}")
          set(allowed TRUE)
        endif()
      endforeach()
      if(allowed)
        continue()
      endif()
      foreach(forbidden IN LISTS LAB_FORBIDDEN_INCLUDES)
        if(included MATCHES "${forbidden}" OR lowered MATCHES "${forbidden}")
          list(FIND all_lines "${line}" index)
          math(EXPR number "${index} + 1")
          list(APPEND breaches "${file}:${number}: includes <${included}>")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${result} "${breaches}" PARENT_SCOPE)
endfunction()

function(lab_hold_layer_rule target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALLOW")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")  # generator expressions: generated files
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}"
      OUTPUT_VARIABLE file)
    if(file MATCHES "\\.(h|hpp|cpp)$" AND NOT file MATCHES "^${CMAKE_BINARY_DIR}/")
      list(APPEND files "${file}")
    endif()
  endforeach()
  # A changed source configures again, so a new include is checked at once.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  lab_check_layer_includes(breaches ${files} ALLOW ${arg_ALLOW})
  if(breaches)
    list(JOIN breaches "\n  " listed)
    message(FATAL_ERROR
      "${target} breaks the layers' rule (only the layer's public headers, "
      "no toolkit, system window or backend header):\n  ${listed}")
  endif()
endfunction()

# Script mode: cmake -DFILES=a;b -P layer_rule.cmake exits 1 on a breach.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  lab_check_layer_includes(breaches ${FILES})
  if(breaches)
    list(JOIN breaches "\n  " listed)
    message(FATAL_ERROR "breaks the layers' rule:\n  ${listed}")
  endif()
endif()
