# SPDX-License-Identifier: GPL-3.0-or-later
# The suites that need no window, no font and no toolkit: pure decisions and
# the layer's shared parts. The Linux tree runs them like its other suites;
# the Windows tree cross-builds the same files and runs them under Wine
# (tests/windows/wine_tests.cmake). lab_test() is each tree's own.
lab_test(bench_filter_test bench_filter_test.cpp)
lab_test(cp1251_test cp1251_test.cpp)
lab_test(answer_check_test answer_check_test.cpp)
lab_test(text_wrap_test text_wrap_test.cpp)
lab_test(display_request_test display_request_test.cpp)
lab_test(pictures_test pictures_test.cpp)
target_link_libraries(pictures_test PRIVATE GIF::GIF)  # it writes GIFs too

# Each built-in picture's pixels as one line, for comparing the two builds.
add_executable(picture_digests picture_digests.cpp)
target_link_libraries(picture_digests PRIVATE lab_core)
target_compile_options(picture_digests PRIVATE ${LAB_WARNINGS})
