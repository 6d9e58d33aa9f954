# SPDX-License-Identifier: GPL-3.0-or-later
# The control layer: our own small window and control library. Its public
# headers, every member of its controls, window and application object, and
# what every backend shares (the screen object, pictures decoded with
# giflib and libjpeg, the labels' text layout, Windows-1251, the
# display-request front that records every request) are listed here, with
# the headers only backends include (platform/backend/); each backend lists
# its own sources in platform/<backend>/sources.cmake and installs its
# table (platform/backend/backend.h) before main.
set(PLATFORM_SOURCES
  platform/colors.h
  platform/font.h
  platform/control.h
  platform/std_controls.h
  platform/ext_controls.h
  platform/picture.h
  platform/forms.h
  platform/display_settings.h
  platform/display_settings.cpp
  platform/cp1251.h
  platform/cp1251.cpp
  platform/screen.cpp
  platform/controls.cpp
  platform/forms.cpp
  platform/peer_rule.cpp
  platform/backend/peer.h
  platform/backend/backend.h
  platform/backend/backend.cpp
  platform/tab_order.h
  platform/picture.cpp
  platform/picture_decode.cpp
  platform/text_layout.h
  platform/text_layout.cpp
  platform/font_twins.h
  platform/font_twins.cpp
  platform/face_tables.h
  platform/face_tables.cpp
  platform/face_metrics.h
  platform/face_metrics.cpp
  platform/control_description.h
  platform/control_description.cpp
  platform/accessibility.h
  platform/accessibility.cpp
  platform/announcement.h
  platform/announcement.cpp
  platform/work_report.h
  platform/work_report.cpp
  platform/window_fit.h
  platform/window_fit.cpp
  platform/edit_menu.h
  platform/typing_limit.h
  platform/typing_limit.cpp
  platform/click_rule.h
  platform/typed_key.h
  platform/frame_face.h
  platform/frame_face.cpp
  platform/display_layout.h
  platform/display_layout.cpp
  platform/mode_choice.h
  platform/mode_choice.cpp
  platform/display_system.h
  platform/display_system.cpp
  platform/display_memory.h
  platform/display_memory.cpp
  platform/display_keeping.h
  platform/display_keeping.cpp
)
