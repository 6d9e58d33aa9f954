# SPDX-License-Identifier: GPL-3.0-or-later
# The window cases in a browser (web tree only): GoogleTest built with
# emscripten from Debian's sources, the shared cases with the web driver
# linked into the program's own backend as parallel_lab is, and the result
# made into one page exactly as the program's page is made, its template,
# scripts and faces the program's (cmake/web_page.cmake). The driver waits
# for the test's input with Asyncify, so the cases run on as the page's own
# handlers call into the program. The page is run by
# tests/web/window_cases.test.mjs (web_window_cases, tests/web/tests.cmake);
# nothing here runs a browser.
set(LAB_GTEST_SOURCE /usr/src/googletest CACHE PATH
  "GoogleTest's sources, built with emscripten for the window cases in a browser")
if(NOT EXISTS ${LAB_GTEST_SOURCE}/CMakeLists.txt)
  message(WARNING "no GoogleTest sources at ${LAB_GTEST_SOURCE}: "
    "the window cases are not built for the browser")
  return()
endif()
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${LAB_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

include(${CMAKE_CURRENT_LIST_DIR}/../../cases/cases.cmake)
add_executable(window_cases_web ${LAB_WINDOW_CASES}
  ${CMAKE_CURRENT_LIST_DIR}/web_driver.cpp)
target_include_directories(window_cases_web PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(window_cases_web PRIVATE ${LAB_WARNINGS})
target_link_libraries(window_cases_web PRIVATE lab_program_on_backend gtest)
# The program's link, with the driver's waits (Asyncify, its stack deep
# enough for a case's calls) and memory for GoogleTest's records.
list(JOIN PLATFORM_WEB_EXPORTS "," lab_web_exports)
target_link_options(window_cases_web PRIVATE -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sEXIT_RUNTIME=0
  -sINITIAL_MEMORY=32MB -sMAXIMUM_MEMORY=256MB
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  "-sEXPORTED_FUNCTIONS=[${lab_web_exports}]")

# Made as the program's page is, once that page's faces are made.
include(${PROJECT_SOURCE_DIR}/cmake/one_page.cmake)
set(lab_cases_page ${CMAKE_BINARY_DIR}/window_cases_web.html)
lab_one_page(window_cases_web ${lab_cases_page} "Putting the window cases into one page"
  parallel_lab_page)
add_custom_target(window_cases_web_page ALL DEPENDS ${lab_cases_page})
set(LAB_WINDOW_CASES_PAGE ${lab_cases_page})
