# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's web backend: each control an element of the page, the
# browser's events, ARIA. The only sources that call into the browser;
# runtime.js is the page's side and library.js the calls between the two.
set(PLATFORM_WEB_SOURCES
  platform/web/page.h
  platform/web/peer.h
  platform/web/controls.cpp
  platform/web/forms.cpp
  platform/web/input.cpp
  platform/web/fonts.cpp
  platform/web/accessibility.cpp
  platform/web/display.cpp
)
set(PLATFORM_WEB_SCRIPTS
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/runtime.js
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/library.js
)
set(PLATFORM_WEB_PAGE ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/page.html)
