# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's Win32 backend: user32 windows and controls, gdi32 painting and
# fonts, Common Controls 6 through the manifest. The only sources that call
# Windows.
set(PLATFORM_WIN32_SOURCES
  platform/win32/peer.h
  platform/win32/device_scale.h
  platform/win32/device_scale.cpp
  platform/win32/scaled_pixels.h
  platform/win32/scaled_pixels.cpp
  platform/win32/drawn_areas.h
  platform/win32/drawn_areas.cpp
  platform/win32/peers.cpp
  platform/win32/backend_table.cpp
  platform/win32/system.h
  platform/win32/windows.cpp
  platform/win32/input.cpp
  platform/win32/painting.cpp
  platform/win32/fonts.cpp
  platform/win32/fitted_font.h
  platform/win32/fitted_font.cpp
  platform/win32/forms.cpp
  platform/win32/accessibility.cpp
  platform/win32/accessible_objects.h
  platform/win32/window_objects.cpp
  platform/win32/reader_libraries.h
  platform/win32/reader_libraries.cpp
  platform/win32/desktop_layout.h
  platform/win32/desktop_layout.cpp
  platform/win32/kept_mode.h
  platform/win32/kept_mode.cpp
  platform/win32/display_mode.cpp
  platform/win32/primary_display.h
  platform/win32/primary_display.cpp
  platform/win32/screen_metrics.cpp
  platform/win32/session.cpp
)
set(PLATFORM_WIN32_LIBRARIES user32 gdi32 comctl32 msimg32 uxtheme ole32 oleacc oleaut32)

