# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the program in bin, and on freedesktop
# systems its desktop entry, its icons at every size and the scalable one,
# and the AppStream metainfo, all under the one id (<id>.desktop, Icon=<id>,
# <id>.png, <id>.svg, <id>.metainfo.xml), the manual pages in English and Russian, and
# the Debian changelog and copyright file in the package's doc folder.
include(GNUInstallDirs)

install(TARGETS parallel_lab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, `cmake --install --strip`) also drops the
# compilers' .comment notes, as Debian's own strip step does.
if(CMAKE_OBJCOPY AND NOT WIN32)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/parallel_lab\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

if(UNIX AND NOT APPLE)
  include(${CMAKE_CURRENT_LIST_DIR}/delivery_texts.cmake)
  install(FILES ${LAB_DELIVERY_DIR}/${LAB_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # Drawn by tools/draw_pictures --desktop-icons.
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/icons/${size}x${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${LAB_APP_ID}.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/icons/scalable.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${LAB_APP_ID}.svg)
  install(FILES ${LAB_DELIVERY_DIR}/${LAB_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${LAB_DELIVERY_DIR}/man/parallel_lab.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${LAB_DELIVERY_DIR}/man/ru/parallel_lab.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
  install(FILES ${LAB_DELIVERY_DIR}/changelog.gz ${LAB_DELIVERY_DIR}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/parallel-lab)
endif()
