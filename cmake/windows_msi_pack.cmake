# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the MSI package (windows_msi.cmake) so that the same files give the
# same bytes. Run as
#   cmake -DMSI=out.msi -DSTAGE=dir -DSOURCE_DIR=tree -DBUILD_DIR=build
#         -DVERSION=1.2.3 -DUPGRADE_CODE=guid -DPUBLISHER=name
#         -DPROGRAM=parallel_lab.exe -DREADME=README.txt -DSET_TEXTS=set_msi_texts.exe
#         [-DSIGN=tools/windows/sign.sh] -P windows_msi_pack.cmake
# It copies the program, the teacher's read-me and the icon into STAGE,
# each dated SOURCE_DATE_EPOCH (lab_source_date_epoch), which the cabinet
# inside the package records; derives every GUID but the UpgradeCode, in
# the UpgradeCode's namespace (below); fills in tools/windows/msi/'s two
# templates; runs wixl there in UTC (the cabinet's times are local); and
# writes the texts, the code page and the summary with set_msi_texts under
# Wine in BUILD_DIR's prefix, on no display; with SIGN, signs it with that
# script (windows_sign.cmake). The package replaces MSI only when every
# step has succeeded.
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
lab_source_date_epoch(EPOCH ${SOURCE_DIR})

find_program(WIXL_PROGRAM wixl)
if(NOT WIXL_PROGRAM)
  message(FATAL_ERROR "wixl is missing; run tools/setup_debian.sh")
endif()

set(templates ${SOURCE_DIR}/tools/windows/msi)
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
foreach(file IN ITEMS ${PROGRAM} ${README}
    ${SOURCE_DIR}/resources/icon.ico)
  get_filename_component(name ${file} NAME)
  file(COPY_FILE ${file} ${STAGE}/${name})
  execute_process(COMMAND touch -d @${EPOCH} ${STAGE}/${name} COMMAND_ERROR_IS_FATAL ANY)
  file(SHA256 ${STAGE}/${name} digest)
  string(APPEND content "${name} ${digest}\n")
endforeach()

# The codes Windows Installer knows the package by, each a name-based GUID
# in the UpgradeCode's namespace: the product's from the version (each
# version a product of its own, which MajorUpgrade replaces); each
# component's from its name alone, as a component keeps its code while it
# installs the same file to the same place; the package's from everything
# the package is made of, so that two packages differ in code when they
# differ at all.
macro(lab_msi_guid var name)
  string(UUID ${var} NAMESPACE ${UPGRADE_CODE} NAME "${name}" TYPE SHA1 UPPER)
endmacro()
lab_msi_guid(PRODUCT_CODE "ProductCode ${VERSION}")
lab_msi_guid(PROGRAM_COMPONENT "Component Program")
lab_msi_guid(README_COMPONENT "Component ReadMe")
configure_file(${templates}/parallel_lab.wxs.in ${STAGE}/parallel_lab.wxs @ONLY)
file(SHA256 ${STAGE}/parallel_lab.wxs digest)
string(APPEND content "parallel_lab.wxs ${digest}\n")
file(SHA256 ${templates}/texts.tsv.in digest)
string(APPEND content "texts.tsv.in ${digest}\nPublisher ${PUBLISHER}\n")
lab_msi_guid(PACKAGE_CODE "PackageCode ${EPOCH}\n${content}")
configure_file(${templates}/texts.tsv.in ${STAGE}/texts.tsv @ONLY)

execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
  ${WIXL_PROGRAM} --arch x86 -o parallel_lab.msi parallel_lab.wxs
  WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY
  OUTPUT_QUIET ERROR_VARIABLE wixl_notes)
# wixl notes that it ignores Advertise="no": our shortcut needs none.
string(REGEX REPLACE "[^\n]*builder.vala:[0-9]+: unimplemented\n?" "" wixl_notes "${wixl_notes}")
if(wixl_notes)
  message(STATUS "wixl: ${wixl_notes}")
endif()

# The tool runs under Wine and takes Windows paths (Wine's Z: drive is /).
function(lab_windows_path var path)
  string(REPLACE "/" "\\" path "${path}")
  set(${var} "Z:${path}" PARENT_SCOPE)
endfunction()
lab_windows_path(database ${STAGE}/parallel_lab.msi)
lab_windows_path(texts ${STAGE}/texts.tsv)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    ${SOURCE_DIR}/tools/windows/wine_run.sh ${BUILD_DIR} ${SET_TEXTS} ${database} ${texts}
  COMMAND_ERROR_IS_FATAL ANY)
if(SIGN)
  execute_process(COMMAND bash ${SIGN} ${STAGE}/parallel_lab.msi ${SOURCE_DIR}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
file(RENAME ${STAGE}/parallel_lab.msi ${MSI})
