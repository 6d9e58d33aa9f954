# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI package for administrators, beside the zip: parallel_lab-VERSION.msi
# installs the program for all users (tools/windows/msi/parallel_lab.wxs.in
# says what it holds). windows_msi_pack.cmake builds it with wixl, then
# writes its Russian texts with set_msi_texts, a Windows program of this
# tree run under Wine in the build folder's prefix, so the build needs Wine
# (tools/setup_debian.sh installs it), and its run ends the prefix's
# session, as every run there does: build the package before the folder's
# Wine tests run, not while. Only the 32-bit build, the one schools get,
# makes it: the top CMakeLists.txt names it LAB_WINDOWS_MSI there alone.
# Included by windows.cmake.
if(NOT LAB_WINDOWS_MSI)
  return()
endif()

set(msi_sources ${PROJECT_SOURCE_DIR}/tools/windows/msi)
add_executable(set_msi_texts ${msi_sources}/set_msi_texts.cpp
  ${msi_sources}/compact_storage.cpp ${msi_sources}/compact_storage.h)
target_compile_options(set_msi_texts PRIVATE ${LAB_WARNINGS})
# wmain: the paths come as UTF-16.
target_link_options(set_msi_texts PRIVATE -municode)
target_link_libraries(set_msi_texts PRIVATE msi ole32)

set(msi ${CMAKE_BINARY_DIR}/${LAB_WINDOWS_MSI})
set(msi_script ${CMAKE_CURRENT_LIST_DIR}/windows_msi_pack.cmake)
add_custom_command(OUTPUT ${msi}
  COMMAND ${CMAKE_COMMAND} -DMSI=${msi} -DSTAGE=${CMAKE_BINARY_DIR}/msi
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DVERSION=${PROJECT_VERSION} -DUPGRADE_CODE=${LAB_MSI_UPGRADE_CODE}
    -DPUBLISHER=${LAB_PUBLISHER} -DPROGRAM=$<TARGET_FILE:parallel_lab>
    -DREADME=${readme}
    -DSET_TEXTS=$<TARGET_FILE:set_msi_texts>
    -DSIGN=$<IF:$<BOOL:${LAB_WINDOWS_SIGN}>,${LAB_WINDOWS_SIGN_SCRIPT},>
    -P ${msi_script}
  DEPENDS parallel_lab set_msi_texts ${msi_script} ${LAB_WINDOWS_SIGN_SCRIPT}
    ${msi_sources}/parallel_lab.wxs.in ${msi_sources}/texts.tsv.in
    ${readme}
    ${PROJECT_SOURCE_DIR}/resources/icon.ico
    ${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake
  COMMENT "Building ${LAB_WINDOWS_MSI}"
  VERBATIM)
add_custom_target(windows_msi ALL DEPENDS ${msi})
