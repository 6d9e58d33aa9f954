# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening flags a Debian package is built with: what dpkg-buildflags
# gives with every hardening feature on (stack protector, format checks,
# _FORTIFY_SOURCE, read-only relocations bound at start, position-independent
# code), less its optimisation, debugging and path-mapping flags, which the
# build type and reproducible.cmake already set. Only for optimised builds on
# a machine with dpkg-dev (_FORTIFY_SOURCE needs optimisation), and not under
# the sanitizers; elsewhere nothing changes.
include_guard(GLOBAL)
find_program(LAB_DPKG_BUILDFLAGS dpkg-buildflags)
string(TOUPPER "${CMAKE_BUILD_TYPE}" lab_build_type)
if(NOT LAB_DPKG_BUILDFLAGS OR LAB_SANITIZE OR WIN32 OR EMSCRIPTEN OR
   NOT lab_build_type MATCHES "^(RELEASE|RELWITHDEBINFO|MINSIZEREL)$")
  return()
endif()

function(lab_build_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${LAB_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

lab_build_flags(CPPFLAGS lab_cppflags)
lab_build_flags(CXXFLAGS lab_cxxflags)
lab_build_flags(LDFLAGS lab_ldflags)
add_compile_options(${lab_cppflags} ${lab_cxxflags})
add_link_options(${lab_ldflags})
message(STATUS "Hardening (dpkg-buildflags): ${lab_cppflags} ${lab_cxxflags} ${lab_ldflags}")
