# SPDX-License-Identifier: GPL-3.0-or-later
# CPack's project configuration file, read by `cpack` before it packs: dates
# the .deb (its ar members, its tar entries and their gzip headers) at
# SOURCE_DATE_EPOCH, which CPack's Debian generator honours, taking it from
# the last commit when the environment does not set it
# (source_date_epoch.cmake). CPack already writes the tar entries in sorted
# order, owned by root.
include(${CPACK_LAB_CMAKE_DIR}/source_date_epoch.cmake)
lab_source_date_epoch(epoch ${CPACK_LAB_SOURCE_DIR})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
