# SPDX-License-Identifier: GPL-3.0-or-later
# The application shell: the window, its frames and button bar, navigation
# and the display-mode request.
set(APP_SOURCES
  app/main_form.h
  app/main_form.cpp
  app/window_frame.cpp
  app/navigation.cpp
  app/screen_mode.h
  app/screen_mode.cpp
)
