# SPDX-License-Identifier: GPL-3.0-or-later
# Authenticode signatures on the delivered Windows files, when the school
# has a certificate: a build configured with LAB_SIGN_PKCS12 set in the
# environment signs the executable as it is linked (before the zip and the
# MSI take it) and the MSI as it is made, by tools/windows/sign.sh, which
# reads the certificate, its password and the time-stamp server from the
# environment at build time. Only the fact that the build signs is kept
# here: no path, no password is written into the build's files. Without
# the variable the build is unsigned, and reproducible, as before.
# Included by windows.cmake.
if(NOT "$ENV{LAB_SIGN_PKCS12}" STREQUAL "")
  set(LAB_WINDOWS_SIGN ON)
  message(STATUS "The executable and the MSI are signed (LAB_SIGN_PKCS12)")
else()
  set(LAB_WINDOWS_SIGN OFF)
endif()
set(LAB_WINDOWS_SIGN_SCRIPT ${PROJECT_SOURCE_DIR}/tools/windows/sign.sh)

if(LAB_WINDOWS_SIGN)
  add_custom_command(TARGET parallel_lab POST_BUILD
    COMMAND bash ${LAB_WINDOWS_SIGN_SCRIPT} $<TARGET_FILE:parallel_lab> ${PROJECT_SOURCE_DIR}
    COMMENT "Signing parallel_lab.exe"
    VERBATIM)
endif()
