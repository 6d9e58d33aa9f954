# The Debian package: `cpack` in the build folder makes
# parallel-lab_<version>_<arch>.deb from the install rules. Its library
# dependencies are computed by dpkg-shlibdeps (package dpkg-dev) from the
# installed program; the fonts the window is laid out for are named here,
# as no library link shows them.
if(NOT UNIX OR APPLE)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parallel-lab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "parallel-lab developers <parallel-lab@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "grade-8 physics lab: two conductors connected in parallel")
set(CPACK_PACKAGE_DESCRIPTION
  "A classroom program for one laboratory work in Russian: a pictured circuit \
with two resistors, three ammeters and a voltmeter; the pupil reads the \
instruments, fills in the results table and the program checks it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)

include(CPack)
