# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's Qt 6 backend, for X11: the controls as widgets, display-mode
# requests sent to XRandR, the screen size from the toolkit, the layer's own
# X connections, one program per display and the end signals.
# The only sources that call Qt and XRandR.
set(PLATFORM_QT_SOURCES
  platform/qt/peer.h
  platform/qt/typed_char.h
  platform/qt/typed_char.cpp
  platform/qt/widgets.h
  platform/qt/widgets.cpp
  platform/qt/controls.cpp
  platform/qt/fonts.cpp
  platform/qt/picture.cpp
  platform/qt/forms.cpp
  platform/qt/screen_size.cpp
  platform/qt/accessibility.h
  platform/qt/accessibility.cpp
  platform/qt/scaled_window.h
  platform/qt/scaled_window.cpp
  platform/display_xrandr.cpp
  platform/x11_connection.h
  platform/x11_connection.cpp
  platform/x11_session.h
  platform/x11_one_copy.cpp
  platform/qt/end_signals.h
  platform/qt/end_signals.cpp
)

# lab_embed_pictures(TARGET FILE...) — the built-in pictures as Qt resources
# under their file names, read from memory by TPicture::BuiltIn; rcc's
# format 1 stores no file times, so the program does not depend on them.
function(lab_embed_pictures target)
  qt_add_resources(${target} pictures
    PREFIX /
    BASE resources
    OPTIONS --format-version 1
    FILES ${ARGN})
endfunction()
