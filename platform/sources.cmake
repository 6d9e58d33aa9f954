# The control layer: our own small window and control library. Only these
# sources call Qt, giflib, libjpeg and XRandR.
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
  platform/display_xrandr.cpp
  platform/picture_decode.cpp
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
)
