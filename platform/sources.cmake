# The control layer: our own small window and control library. Its public
# headers and what both backends share (the screen object, picture decoding
# with giflib and libjpeg, the labels' text layout) are listed here; each
# backend lists its own sources in platform/<backend>/sources.cmake.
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
  platform/text_layout.h
  platform/text_layout.cpp
)
