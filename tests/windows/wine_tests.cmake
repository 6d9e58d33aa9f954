# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows tree's tests: the cross-built program and suites run under
# Wine, in the build folder's own prefix (tools/windows/wine_prefix.sh, made
# by the first test). A prefix keeps to the X display its session began on,
# so the tests that use it take turns (RESOURCE_LOCK) and each run ends its
# session (tools/windows/wine_run.sh, the emulator of every test executable).
# Tests that need what this machine lacks exit 77 and count as skipped.
set(WINE_RUN ${PROJECT_SOURCE_DIR}/tools/windows/wine_run.sh ${CMAKE_BINARY_DIR})
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})

add_test(NAME wine_prefix
  COMMAND ${PROJECT_SOURCE_DIR}/tools/windows/wine_prefix.sh ${CMAKE_BINARY_DIR})
set_tests_properties(wine_prefix PROPERTIES
  FIXTURES_SETUP wine_prefix RESOURCE_LOCK wine_prefix TIMEOUT 300)

function(wine_test_properties name)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine_prefix
    TIMEOUT 300 SKIP_RETURN_CODE 77)
endfunction()

function(lab_test_properties name)
  wine_test_properties(${name})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/../pure_suites.cmake)

# The Windows backend's picture scaling, a pure part of it.
lab_pure_test(scaled_pixels_test windows/scaled_pixels_test.cpp
  ${PROJECT_SOURCE_DIR}/platform/win32/scaled_pixels.cpp)
# Which areas of a picture are drawn, another.
lab_pure_test(drawn_areas_test windows/drawn_areas_test.cpp
  ${PROJECT_SOURCE_DIR}/platform/win32/drawn_areas.cpp)

# A Linux build folder (test.sh passes build-test): its picture_digests for
# comparing, and the X helpers this tree cannot build. Without it the tests
# that need it are skipped.
set(LAB_LINUX_BUILD "" CACHE PATH
  "A Linux build folder whose picture_digests, send_close_request and pixel_census the Windows tests use")

# The pictures decoded under Wine, pixel for pixel as the Linux build decodes
# them.
add_test(NAME picture_pixels_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/picture_pixels_test.sh
    "${LAB_LINUX_BUILD}/tests/picture_digests" ${WINE_RUN} $<TARGET_FILE:picture_digests>)
wine_test_properties(picture_pixels_test)

# The executable as delivered: imports, size, resources, and the zip.
add_test(NAME windows_exe_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/exe_test.sh
    $<TARGET_FILE:parallel_lab> ${CMAKE_BINARY_DIR}/${LAB_WINDOWS_ZIP} ${PROJECT_VERSION})
# The executable and the zip built twice, once from a copy of the tree
# (with this tree's Windows libraries), byte for byte the same.
add_test(NAME reproducible_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/reproducible_test.sh windows ${PROJECT_SOURCE_DIR}
    ${CMAKE_BINARY_DIR} ${LAB_WINDOWS_DEPS} ${CMAKE_TOOLCHAIN_FILE} ${CMAKE_BUILD_TYPE})
set_tests_properties(reproducible_test PROPERTIES TIMEOUT 900)
# The executable, the zip and the MSI built from a copy at the next version
# say that version alone.
add_test(NAME version_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/version_test.sh windows ${PROJECT_SOURCE_DIR}
    ${CMAKE_BINARY_DIR} ${LAB_WINDOWS_DEPS} ${CMAKE_TOOLCHAIN_FILE} ${CMAKE_BUILD_TYPE})
set_tests_properties(version_test PROPERTIES TIMEOUT 900)
# A build given a throw-away certificate signs the executable and the MSI.
add_test(NAME signing_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/signing_test.sh windows ${PROJECT_SOURCE_DIR}
    ${CMAKE_BINARY_DIR} ${LAB_WINDOWS_DEPS} ${CMAKE_TOOLCHAIN_FILE} ${CMAKE_BUILD_TYPE})
set_tests_properties(signing_test PROPERTIES TIMEOUT 900)

# The program under Wine on real X servers: the same scripts as the Linux
# tree's X tests, given a starter that runs the .exe in this folder's prefix
# (and the Linux build's close-request helper, as this tree has no X11).
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/parallel_lab_wine
  CONTENT "#!/bin/sh\n# parallel_lab.exe under Wine, in this build folder's prefix.\nexec ${PROJECT_SOURCE_DIR}/tools/windows/wine_run.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:parallel_lab> \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(LAB_WINE_PROGRAM ${CMAKE_BINARY_DIR}/parallel_lab_wine)

function(wine_x11_test name script)
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/x11/${script} ${ARGN})
  wine_test_properties(${name})
endfunction()

wine_x11_test(display_mode_wine display_mode_test.sh xorg
  ${LAB_WINE_PROGRAM} "${LAB_LINUX_BUILD}/tests/send_close_request")
# The window is 1590 × 790 with its frame; Wine's caption and dialog frame
# take 6 px of the width and 25 of the height (the Qt build's take 6 and 38).
set_tests_properties(display_mode_wine PROPERTIES ENVIRONMENT CLIENT_SIZE=1584x765)
# The same at a desktop scale of 150 % (144 DPI), in a prefix of its own:
# the window keeps its 1590 × 790 in the display's pixels (not stretched,
# not laid out anew) and the close asks for the exact mode it found. Only
# the caption grows with the scale, as Windows' does for a program aware of
# it: Wine's frame then takes 34 px of the height, leaving 756.
set(dpi_144_build ${CMAKE_BINARY_DIR}/dpi-144)
file(MAKE_DIRECTORY ${dpi_144_build})
add_test(NAME wine_prefix_144dpi
  COMMAND ${PROJECT_SOURCE_DIR}/tools/windows/wine_prefix.sh ${dpi_144_build} 144)
set_tests_properties(wine_prefix_144dpi PROPERTIES
  FIXTURES_SETUP wine_prefix_144dpi RESOURCE_LOCK wine_prefix_144dpi TIMEOUT 300)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/parallel_lab_wine_144dpi
  CONTENT "#!/bin/sh\n# parallel_lab.exe under Wine at 144 DPI, in its own prefix.\nexec ${PROJECT_SOURCE_DIR}/tools/windows/wine_run.sh ${dpi_144_build} $<TARGET_FILE:parallel_lab> \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
add_test(NAME display_mode_wine_144dpi
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/x11/display_mode_test.sh xorg
    ${CMAKE_BINARY_DIR}/parallel_lab_wine_144dpi "${LAB_LINUX_BUILD}/tests/send_close_request")
set_tests_properties(display_mode_wine_144dpi PROPERTIES
  FIXTURES_REQUIRED wine_prefix_144dpi RESOURCE_LOCK wine_prefix_144dpi
  TIMEOUT 300 SKIP_RETURN_CODE 77 ENVIRONMENT CLIENT_SIZE=1584x756)
# Two outputs side by side: only the primary changes its mode, the other
# keeps its own, and both are back after the close. Wine keeps the outputs
# touching, so with the left one primary the right one moves to its edge.
wine_x11_test(display_mode_wine_two_outputs display_mode_test.sh xorg-two
  ${LAB_WINE_PROGRAM} "${LAB_LINUX_BUILD}/tests/send_close_request")
set_tests_properties(display_mode_wine_two_outputs PROPERTIES ENVIRONMENT
  "CLIENT_SIZE=1584x765;LEFT_PRIMARY_RUNNING=screen 3520x1080\\; DUMMY0 primary 1600x900+0+0\\; DUMMY1 1920x1080+1600+0\\;")
# A projector switched on beside the primary while the program runs is at
# the primary's new edge after the close.
add_test(NAME projector_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/projector_wine.sh ${LAB_WINE_PROGRAM})
wine_test_properties(projector_wine)
# On Xvfb, Wine's ChangeDisplaySettingsA refuses every size: the program goes
# on at the screen's own.
wine_x11_test(display_mode_wine_xvfb display_mode_test.sh xvfb
  ${LAB_WINE_PROGRAM} "${LAB_LINUX_BUILD}/tests/send_close_request")
set_tests_properties(display_mode_wine_xvfb PROPERTIES ENVIRONMENT CLIENT_SIZE=1584x765)

# The whole lab end to end under Wine on Xorg with the dummy driver, judged
# from screenshots as on Linux.
wine_x11_test(lab_run_wine lab_run_test.sh
  ${LAB_WINE_PROGRAM} "${LAB_LINUX_BUILD}/tests/pixel_census" xorg)

# GoogleTest suites that open real Win32 windows: each on an Xvfb server of
# its own (tests/windows/on_x_server.sh).
function(wine_window_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE lab_program_on_backend GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${LAB_WARNINGS})
  add_test(NAME ${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/on_x_server.sh
      ${WINE_RUN} $<TARGET_FILE:${name}>)
  wine_test_properties(${name})
endfunction()

# The window's layout dumped from the real Win32 window, against the same
# expected file as the Linux test.
wine_window_test(window_layout_wine
  windows/window_layout_wine.cpp windows/shown_window.h support/layout_dump.h
  support/layout_dump.cpp)
target_compile_definitions(window_layout_wine PRIVATE
  LAB_LAYOUT_FILE="Z:${PROJECT_SOURCE_DIR}/tests/data/window_layout.txt")
# The same layout at 144 DPI: nothing in the window follows the desktop's
# scale (fonts are sized in pixels, points at 96 per inch).
add_test(NAME window_layout_wine_144dpi
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/on_x_server.sh
    ${PROJECT_SOURCE_DIR}/tools/windows/wine_run.sh ${dpi_144_build}
    $<TARGET_FILE:window_layout_wine>)
set_tests_properties(window_layout_wine_144dpi PROPERTIES
  FIXTURES_REQUIRED wine_prefix_144dpi RESOURCE_LOCK wine_prefix_144dpi
  TIMEOUT 300 SKIP_RETURN_CODE 77)
# On a 1024 × 768 screen, where the window is shown smaller: the layout the
# program reads is still the expected file's, and the real windows and
# their fonts are that layout scaled.
add_test(NAME window_layout_wine_1024
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/on_x_server.sh
    ${WINE_RUN} $<TARGET_FILE:window_layout_wine>
    --gtest_filter=WindowLayoutWine.EveryControlIsAsTheTablesGiveIt)
wine_test_properties(window_layout_wine_1024)
wine_window_test(window_fit_wine windows/window_fit_wine.cpp
  windows/real_input.h windows/shown_window.h)
set_tests_properties(window_layout_wine_1024 window_fit_wine PROPERTIES
  ENVIRONMENT X_SERVER_SIZE=1024x768)
# Every text whole in the window shown at half its size (800 × 600) and at
# 0.64 (1024 × 768).
wine_window_test(text_fit_wine windows/text_fit_wine.cpp windows/shown_window.h)
set_tests_properties(text_fit_wine PROPERTIES ENVIRONMENT X_SERVER_SIZE=800x600)
add_test(NAME text_fit_wine_1024
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/on_x_server.sh
    ${WINE_RUN} $<TARGET_FILE:text_fit_wine>)
wine_test_properties(text_fit_wine_1024)
set_tests_properties(text_fit_wine_1024 PROPERTIES ENVIRONMENT X_SERVER_SIZE=1024x768)
# The window cases every backend runs (cases/cases.cmake), here with real
# input (SendInput) through the Win32 driver.
include(${CMAKE_CURRENT_SOURCE_DIR}/cases/cases.cmake)
add_executable(window_cases_wine ${LAB_WINDOW_CASES}
  driver/win32/win32_driver.cpp windows/real_input.h)
target_link_libraries(window_cases_wine PRIVATE lab_program_on_backend GTest::gtest)
target_compile_options(window_cases_wine PRIVATE ${LAB_WARNINGS})
add_test(NAME window_cases_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/on_x_server.sh
    ${WINE_RUN} $<TARGET_FILE:window_cases_wine>)
wine_test_properties(window_cases_wine)
set_tests_properties(window_cases_wine PROPERTIES ENVIRONMENT X_WINDOW_MANAGER=icewm)
# A seeded random pupil with real input, kept short for the test command's
# time on two cores (LAB_PUPIL_SEED and LAB_PUPIL_EVENTS for a longer hunt).
wine_window_test(random_input_wine windows/random_input_wine.cpp
  windows/real_input.h windows/shown_window.h)
target_link_libraries(random_input_wine PRIVATE lab_pupil_rules)
set_property(TEST random_input_wine APPEND PROPERTY ENVIRONMENT
  "LAB_PUPIL_EVENTS=120")

# The window through MSAA from another process, as a screen reader reads
# it: the tree against the Linux test's expected dump, and a whole lab.
add_executable(msaa_lab windows/msaa_lab.cpp)
target_compile_options(msaa_lab PRIVATE ${LAB_WARNINGS})
target_link_libraries(msaa_lab PRIVATE oleacc ole32 oleaut32)
add_test(NAME accessibility_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/accessibility_wine.sh
    ${CMAKE_BINARY_DIR} ${LAB_WINE_PROGRAM} $<TARGET_FILE:msaa_lab>
    ${PROJECT_SOURCE_DIR}/tests/data/accessible_tree.txt)
wine_test_properties(accessibility_wine)
# The same in the window shown smaller on a 1024 × 768 screen: each object's
# place is where the screen shows it, and found there.
add_test(NAME accessibility_wine_1024
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/accessibility_wine.sh
    ${CMAKE_BINARY_DIR} ${LAB_WINE_PROGRAM} $<TARGET_FILE:msaa_lab>
    ${PROJECT_SOURCE_DIR}/tests/data/accessible_tree.txt)
wine_test_properties(accessibility_wine_1024)
set_tests_properties(accessibility_wine_1024 PROPERTIES
  ENVIRONMENT X_SERVER_SIZE=1024x768)

# The task page's pictures under Wine, pixel for pixel as the Linux build
# renders them (docs/screens), with the switch open and closed.
add_test(NAME bench_pictures_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/bench_pictures_wine.sh
    ${LAB_WINE_PROGRAM} ${PROJECT_SOURCE_DIR}/docs/screens)
wine_test_properties(bench_pictures_wine)

# One Wine session on Xorg with the dummy driver: a mode set by hand and
# not stored, a second copy, kill -9, taskkill /f, taskkill, the session's
# end and Wine's own end (wineserver -k), each with the display after it.
add_executable(set_display_mode windows/set_display_mode.cpp)
target_compile_options(set_display_mode PRIVATE ${LAB_WARNINGS})
add_test(NAME session_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/session_wine_test.sh
    ${CMAKE_BINARY_DIR} $<TARGET_FILE:parallel_lab> $<TARGET_FILE:set_display_mode>)
wine_test_properties(session_wine)
# On a 1024 × 768 Xvfb the window is shown smaller, centred on the screen.
add_test(NAME first_place_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/first_place_wine.sh
    ${LAB_WINE_PROGRAM})
wine_test_properties(first_place_wine)
# The whole lab by real input in the window shown smaller, on Xorg with the
# dummy driver at 1366 × 768 and at 1024 × 768 (1600 × 900 refused).
add_test(NAME lab_fit_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/lab_fit_wine.sh
    ${LAB_WINE_PROGRAM} "${LAB_LINUX_BUILD}/tests/pixel_census")
wine_test_properties(lab_fit_wine)
# In a Wine desktop: a second start raises the running window over Notepad.
add_test(NAME session_raise_wine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/session_raise_wine.sh
    ${CMAKE_BINARY_DIR} $<TARGET_FILE:parallel_lab>)
wine_test_properties(session_raise_wine)

# The MSI package installed silently for all users, the program started from
# its Start-menu shortcut, replaced by the next version's package, and
# removed silently without a trace, in a prefix of its own made afresh each
# run (only the 32-bit build makes the package).
include(${PROJECT_SOURCE_DIR}/cmake/identity.cmake)
if(LAB_WINDOWS_MSI)
  add_test(NAME msi_install_wine
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi_install_wine.sh
      ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/${LAB_WINDOWS_MSI}
      $<TARGET_FILE:parallel_lab> $<TARGET_FILE:set_msi_texts> ${LAB_PUBLISHER}
      ${PROJECT_VERSION})
  set_tests_properties(msi_install_wine PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
  # The tool that writes the package's texts stops at a bad line, the
  # database unchanged.
  add_test(NAME msi_texts_test
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi_texts_test.sh ${WINE_RUN}
      $<TARGET_FILE:set_msi_texts> ${CMAKE_BINARY_DIR}/${LAB_WINDOWS_MSI})
  wine_test_properties(msi_texts_test)
endif()
