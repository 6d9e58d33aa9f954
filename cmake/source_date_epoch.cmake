# SPDX-License-Identifier: GPL-3.0-or-later
# lab_source_date_epoch(VAR SOURCE_DIR): the time, in seconds since 1970,
# that the delivered archives give every file they hold: SOURCE_DATE_EPOCH
# when the environment sets it (as Debian's builders do), else the date of
# the tree's last commit, else, outside a git checkout (a source tarball),
# the date of the changelog's latest entry. Works in a project and in a
# script (cmake -P, CPack's project configuration file), so each archive
# takes it when it is made.
include_guard(GLOBAL)

# Tue, 22 Dec 2026 18:00:00 +0000, packaging/changelog.in's latest entry.
set(LAB_FALLBACK_SOURCE_DATE_EPOCH 1797962400)

function(lab_source_date_epoch var source_dir)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${LAB_FALLBACK_SOURCE_DATE_EPOCH})
    find_program(LAB_GIT git)
    if(LAB_GIT)
      execute_process(COMMAND ${LAB_GIT} -C ${source_dir} log -1 --format=%ct
        RESULT_VARIABLE status OUTPUT_VARIABLE commit_time ERROR_QUIET
        OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
        set(epoch ${commit_time})
      endif()
    endif()
  endif()
  set(${var} ${epoch} PARENT_SCOPE)
endfunction()
