# What `cmake --install` puts where: the program in bin, and on freedesktop
# systems its desktop entry and its 32 × 32 icon under the names a menu
# looks for (the entry's Icon= and the icon file share the program's name).
include(GNUInstallDirs)

install(TARGETS parallel_lab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/parallel_lab.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
    RENAME parallel_lab.png)
endif()
