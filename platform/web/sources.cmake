# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's web backend: each control an element of the page, the
# browser's events, ARIA. The only sources that call into the browser;
# the scripts before library.js are the page's side, one job each and in
# the order they run (elements.js makes the Lab object the others add to;
# start.js runs before them all), and library.js the calls between the two.
set(PLATFORM_WEB_SOURCES
  platform/web/page.h
  platform/web/peer.h
  platform/web/peers.cpp
  platform/web/forms.cpp
  platform/web/backend_table.cpp
  platform/web/input.cpp
  platform/web/fonts.cpp
  platform/web/accessibility.cpp
  platform/web/display.h
  platform/web/display.cpp
  platform/web/work_report.cpp
  platform/web/announcer.cpp
)
set(PLATFORM_WEB_SCRIPTS
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/elements.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/pointer.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/window.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/measure.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/fields.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/page_life.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/reader.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/learning_platform.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/library.js
)
set(PLATFORM_WEB_PAGE ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/page.html)
# The page's first script, before the program's (tools/web/make_page.py).
set(PLATFORM_WEB_START ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/start.js)
# The calls the page makes into the program (input.cpp, forms.cpp); named
# here so the linker keeps them although no C++ code calls them.
set(PLATFORM_WEB_EXPORTS _main _malloc _free _lab_click _lab_key_press
  _lab_pointer_click _lab_typing_room _lab_fitting_paste _lab_typed_key
  _lab_window_key _lab_tab _lab_page_closing _lab_viewport_changed _lab_frame_drawn)
# The emscripten helpers the page's scripts before the program call: the
# entry of library.js that names them (its __deps), kept although no call
# of the program's needs it.
set(PLATFORM_WEB_SCRIPT_HELPERS lab_page_script_helpers)
