# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a zip (the Windows program's for schools, the web page's learning
# platform packages) so that the same files give the same bytes:
# the entries in sorted order, each dated SOURCE_DATE_EPOCH
# (lab_source_date_epoch) in UTC, with fixed permissions, no directory
# entries and no extra fields (zip -X: no Unix owner, no second time stamp).
# Run as
#   cmake -DZIP=out.zip -DSTAGE=dir -DSOURCE_DIR=tree -DFILES=a|b|... -P reproducible_zip.cmake
# with FILES the files to pack, each stored under its own name.
include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
lab_source_date_epoch(epoch ${SOURCE_DIR})

find_program(ZIP_PROGRAM zip)
if(NOT ZIP_PROGRAM)
  message(FATAL_ERROR "zip is missing; run tools/setup_debian.sh")
endif()

string(REPLACE "|" ";" files "${FILES}")
file(REMOVE_RECURSE ${STAGE} ${ZIP})
file(MAKE_DIRECTORY ${STAGE})
set(names "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  file(COPY_FILE ${file} ${STAGE}/${name})
  if(name MATCHES "\\.exe$")
    file(CHMOD ${STAGE}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${STAGE}/${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  execute_process(COMMAND touch -d @${epoch} ${STAGE}/${name} COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND names ${name})
endforeach()
list(SORT names)
# zip writes each entry's time as local time: UTC makes it the same everywhere.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C
  ${ZIP_PROGRAM} -q -X -D -9 ${ZIP} ${names}
  WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
