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
  platform/qt/forms.cpp
  platform/qt/screen_size.cpp
  platform/qt/accessibility.h
  platform/qt/accessibility.cpp
  platform/qt/announcer.cpp
  platform/qt/scaled_window.h
  platform/qt/scaled_window.cpp
  platform/qt/window_follow.h
  platform/qt/window_follow.cpp
  platform/qt/wayland_display.h
  platform/qt/wayland_display.cpp
  platform/qt/wayland_one_copy.h
  platform/qt/wayland_one_copy.cpp
  platform/qt/session_kind.h
  platform/qt/session_kind.cpp
  platform/qt/x11/display_mode.cpp
  platform/qt/x11/randr_layout.h
  platform/qt/x11/randr_layout.cpp
  platform/qt/x11/kept_change.h
  platform/qt/x11/kept_change.cpp
  platform/qt/x11/connection.h
  platform/qt/x11/connection.cpp
  platform/qt/x11/session.h
  platform/qt/x11/one_copy.cpp
  platform/qt/x11/primary_area.cpp
  platform/qt/x11/window_class.cpp
  platform/qt/end_signals.h
  platform/qt/end_signals.cpp
)
