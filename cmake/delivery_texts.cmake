# SPDX-License-Identifier: GPL-3.0-or-later
# The texts delivered beside the program, made in <build>/delivery from
# their sources: the manual pages (English, Russian) and the Debian
# changelog, gzipped as Debian ships them (gzip -9n: no name, no time); the
# DEP-5 copyright file; the AppStream metainfo. A source's leading "# "
# lines (its SPDX line, a note) are the tree's own and are left out. The
# copyright file names the fonts only when the tree builds them in.
include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)

set(LAB_DELIVERY_DIR ${PROJECT_BINARY_DIR}/delivery)

# lab_delivery_text(OUTPUT SOURCE...): the sources, one after the other
# with a blank line between, less their leading "# " comment lines, with
# @VAR@ filled in.
function(lab_delivery_text output)
  set(text "")
  foreach(part IN LISTS ARGN)
    file(READ ${part} content)
    while(content MATCHES "^# [^\n]*\n")
      string(REGEX REPLACE "^# [^\n]*\n" "" content "${content}")
    endwhile()
    string(REGEX REPLACE "^\n" "" content "${content}")
    if(text)
      string(APPEND text "\n")
    endif()
    string(APPEND text "${content}")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
    CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()

# Manual pages and changelog, gzipped at build time.
set(LAB_GZIPPED_TEXTS "")
function(lab_gzipped_text source name)
  lab_delivery_text(${LAB_DELIVERY_DIR}/${name} ${source})
  add_custom_command(OUTPUT ${LAB_DELIVERY_DIR}/${name}.gz
    COMMAND gzip -9nkf ${name}
    DEPENDS ${LAB_DELIVERY_DIR}/${name}
    WORKING_DIRECTORY ${LAB_DELIVERY_DIR}
    VERBATIM)
  set(LAB_GZIPPED_TEXTS ${LAB_GZIPPED_TEXTS} ${LAB_DELIVERY_DIR}/${name}.gz PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${LAB_DELIVERY_DIR}/man ${LAB_DELIVERY_DIR}/man/ru)
lab_gzipped_text(${PROJECT_SOURCE_DIR}/docs/man/parallel_lab.1.in man/parallel_lab.1)
lab_gzipped_text(${PROJECT_SOURCE_DIR}/docs/man/parallel_lab.ru.1.in man/ru/parallel_lab.1)
lab_gzipped_text(${PROJECT_SOURCE_DIR}/packaging/changelog.in changelog)
add_custom_target(delivery_texts ALL DEPENDS ${LAB_GZIPPED_TEXTS})

# The copyright file, with the fonts' stanza when fonts are built in.
file(GLOB LAB_BUILT_IN_FONTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/fonts/*.ttf
  ${PROJECT_SOURCE_DIR}/resources/fonts/*.otf)
set(copyright_parts ${PROJECT_SOURCE_DIR}/packaging/copyright.in)
if(LAB_BUILT_IN_FONTS)
  list(APPEND copyright_parts ${PROJECT_SOURCE_DIR}/packaging/copyright-fonts.in)
endif()
lab_delivery_text(${LAB_DELIVERY_DIR}/copyright ${copyright_parts})

# The metainfo; screenshots are web addresses, so they are listed only when
# the folder the README's pictures are published in is known.
set(LAB_METAINFO_SCREENSHOTS "")
if(LAB_SCREENSHOTS_URL)
  set(folder "${LAB_SCREENSHOTS_URL}")
  if(NOT folder MATCHES "/$")
    string(APPEND folder "/")
  endif()
  set(shots
    "title.png|The title page|Титульный лист"
    "procedure.png|The procedure page|Ход работы"
    "task.png|The bench at rest|Задание: стенд в покое"
    "task_done.png|Switch closed, the whole table right and checked|Задание: ключ замкнут, таблица заполнена верно и проверена"
    "questions.png|The questions page|Контрольные вопросы")
  set(type " type=\"default\"")
  string(APPEND LAB_METAINFO_SCREENSHOTS "  <screenshots>\n")
  foreach(shot IN LISTS shots)
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 file)
    list(GET shot 1 caption)
    list(GET shot 2 caption_ru)
    string(APPEND LAB_METAINFO_SCREENSHOTS
      "    <screenshot${type}>\n"
      "      <caption>${caption}</caption>\n"
      "      <caption xml:lang=\"ru\">${caption_ru}</caption>\n"
      "      <image type=\"source\">${folder}${file}</image>\n"
      "    </screenshot>\n")
    set(type "")
  endforeach()
  string(APPEND LAB_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
lab_delivery_text(${LAB_DELIVERY_DIR}/${LAB_APP_ID}.desktop
  ${PROJECT_SOURCE_DIR}/resources/desktop/parallel_lab.desktop.in)
lab_delivery_text(${LAB_DELIVERY_DIR}/${LAB_APP_ID}.metainfo.xml
  ${PROJECT_SOURCE_DIR}/resources/desktop/parallel_lab.metainfo.xml.in)
