# SPDX-License-Identifier: GPL-3.0-or-later
# Delivery of the program: where `cmake --install` puts it, the Debian
# package CPack makes of that, and the Windows executable's own settings.
# Who delivers it (maintainer, desktop id) is set once, in identity.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/install.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/windows.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
