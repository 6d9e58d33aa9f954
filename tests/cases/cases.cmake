# SPDX-License-Identifier: GPL-3.0-or-later
# The window cases every backend runs: the same sources, built in each tree
# with its backend's driver (tests/driver/<backend>/) into one executable.
set(LAB_WINDOW_CASES
  ${CMAKE_CURRENT_LIST_DIR}/window_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typing_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/paste_cases.h
  ${CMAKE_CURRENT_LIST_DIR}/../driver/driver.h
  ${CMAKE_CURRENT_LIST_DIR}/../driver/window_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/../driver/window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../driver/test_main.cpp)
