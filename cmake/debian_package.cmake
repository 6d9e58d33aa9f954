# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack` in the build folder makes
# parallel-lab_<version>_<arch>.deb from the install rules. Its library
# dependencies are computed by dpkg-shlibdeps (package dpkg-dev) from the
# installed program; the fonts the window is laid out for are named here,
# as no library link shows them. The maintainer comes from identity.cmake;
# the changelog, copyright file and manual pages from delivery_texts.cmake.
# Two packings of the same commit give the same bytes (reproducible.cmake).
if(NOT UNIX OR APPLE)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parallel-lab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LAB_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "grade 8 physics laboratory work: two conductors in parallel")
# The extended description, one line of the control file per line here.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
A classroom program for one laboratory work in physics, grade 8, in
Russian: a study of two conductors connected in parallel.

One window of fixed size shows the aim, the equipment and the procedure,
a pictured circuit with a battery, a knife switch, two resistors, three
ammeters and a voltmeter, and two review questions. The pupil closes the
switch, reads the instruments, types their division values and the seven
values of the results table, and the program checks each of them.

While it runs, the program asks the display for 1600 x 900 pixels and
asks for the previous size when it closes. It reads and writes no files.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# On a Wayland desktop the window goes through the toolkit's Wayland plugin;
# without it the program runs through Xwayland, where there is one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
# Reproducible: every entry dated SOURCE_DATE_EPOCH (cpack_source_date.cmake),
# and the folders' modes not left to the packer's umask.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_source_date.cmake)
set(CPACK_LAB_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_LAB_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
