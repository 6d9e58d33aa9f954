# SPDX-License-Identifier: GPL-3.0-or-later
# The suites that need no window, no font and no toolkit: pure decisions and
# the layer's shared parts. They link the toolkit-free layer library and the
# program's library (of which they use only the toolkit-free parts) and no
# backend: the layer then runs on its null backend (no display at all, see
# platform/backend/backend.h), and each such suite shows that the layer
# links without any backend symbol. They never link Qt or a window system. The Linux tree runs them like its
# other suites; the Windows tree cross-builds the same files and runs them
# under Wine. lab_test_properties() is each tree's own.
# lab_pure_test(NAME source...) — a GoogleTest executable on the layer alone.
function(lab_pure_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE
    lab_program lab_platform lab_pictures GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${LAB_WARNINGS})
  add_test(NAME ${name} COMMAND ${name})
  lab_test_properties(${name})
endfunction()

set(LAB_PURE_SUITES bench_filter_test cp1251_test answer_check_test
  text_wrap_test display_request_test pictures_test display_memory_test
  meter_description_test work_record_test display_system_test
  layer_rules_test face_metrics_test)
foreach(suite IN LISTS LAB_PURE_SUITES)
  lab_pure_test(${suite} ${suite}.cpp)
endforeach()
target_link_libraries(pictures_test PRIVATE GIF::GIF)  # it writes GIFs too

# The window's expected layout and the definition files that make labels,
# built into face_metrics_test as texts: it sets every label's lines from
# them without a toolkit, and opens no file.
file(READ ${PROJECT_SOURCE_DIR}/tests/data/window_layout.txt LAB_WINDOW_LAYOUT)
set(LAB_LABEL_DEFINITIONS "")
set(lab_row_inputs ${PROJECT_SOURCE_DIR}/tests/data/window_layout.txt)
foreach(source IN LISTS APP_SOURCES PAGES_SOURCES BENCH_SOURCES)
  if(source MATCHES "\\.cpp$")
    file(READ ${PROJECT_SOURCE_DIR}/${source} text)
    string(FIND "${text}" "Add<TLabel>" at)
    if(at GREATER -1)
      string(APPEND LAB_LABEL_DEFINITIONS "${text}")
      list(APPEND lab_row_inputs ${PROJECT_SOURCE_DIR}/${source})
    endif()
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lab_row_inputs})
configure_file(face_metrics_rows.cpp.in face_metrics_rows.cpp @ONLY)
target_sources(face_metrics_test PRIVATE
  ${CMAKE_CURRENT_BINARY_DIR}/face_metrics_rows.cpp)

# Each built-in picture's pixels as one line, for comparing the two builds.
add_executable(picture_digests picture_digests.cpp)
target_link_libraries(picture_digests PRIVATE lab_platform lab_pictures)
target_compile_options(picture_digests PRIVATE ${LAB_WARNINGS})

# The random pupil's rules, one table for every backend, with the layer's
# part of the window's snapshot (tests/pupil/bench_rules.h): each tree's
# random pupil links them.
add_library(lab_pupil_rules STATIC
  pupil/bench_rules.h pupil/bench_rules.cpp
  pupil/layer_snapshot.h pupil/layer_snapshot.cpp)
target_link_libraries(lab_pupil_rules PUBLIC lab_program lab_platform lab_pictures)
target_compile_options(lab_pupil_rules PRIVATE ${LAB_WARNINGS})
