# The control layer: our own small window and control library. Only these
# sources call Qt, giflib, libjpeg, XRandR and, on Windows, user32.
set(PLATFORM_SOURCES
  platform/colors.h
  platform/font.h
  platform/control.h
  platform/std_controls.h
  platform/ext_controls.h
  platform/picture.h
  platform/forms.h
  platform/display_settings.h
  platform/system_screen.h
  platform/screen.cpp
  platform/picture_decode.cpp
  platform/picture.cpp
  platform/text_layout.h
  platform/text_layout.cpp
  platform/qt/peer.h
  platform/qt/cp1251.cpp
  platform/qt/typed_char.h
  platform/qt/typed_char.cpp
  platform/qt/widgets.h
  platform/qt/widgets.cpp
  platform/qt/controls.cpp
  platform/qt/fonts.cpp
  platform/qt/picture.cpp
  platform/qt/forms.cpp
  platform/accessibility.h
  platform/accessibility.cpp
  platform/qt/accessibility.h
  platform/qt/accessibility.cpp
  platform/window_fit.h
  platform/window_fit.cpp
  platform/edit_menu.h
  platform/qt/scaled_window.h
  platform/qt/scaled_window.cpp
  platform/display_memory.h
  platform/display_memory.cpp
)

# Windows: the system's own display settings and screen metrics. These
# sources use no Qt; tests compile them with mingw-w64 on every build.
set(PLATFORM_WINDOWS_SOURCES
  platform/win/display_mode.cpp
  platform/win/screen_metrics.cpp
)

# X11: display-mode requests recorded and sent to XRandR; the screen size
# from the toolkit; the layer's own X connections, one program per display
# and the end signals.
set(PLATFORM_X11_SOURCES
  platform/display_settings.cpp
  platform/display_xrandr.cpp
  platform/qt/screen_size.cpp
  platform/x11_connection.h
  platform/x11_connection.cpp
  platform/x11_session.h
  platform/x11_one_copy.cpp
  platform/qt/end_signals.h
  platform/qt/end_signals.cpp
)

if(WIN32)
  list(APPEND PLATFORM_SOURCES ${PLATFORM_WINDOWS_SOURCES})
else()
  list(APPEND PLATFORM_SOURCES ${PLATFORM_X11_SOURCES})
endif()
