# The layer's Win32 backend: user32 windows and controls, gdi32 painting and
# fonts, Common Controls 6 through the manifest. The only sources that call
# Windows.
# (First version: the display mode and the screen size; the controls follow.)
set(PLATFORM_WIN32_SOURCES
  platform/win/display_mode.cpp
  platform/win/screen_metrics.cpp
)
set(PLATFORM_WIN32_LIBRARIES user32 gdi32 comctl32)

# lab_embed_pictures(TARGET FILE...) — the built-in pictures in the program,
# for TPicture::BuiltIn.
function(lab_embed_pictures target)
endfunction()
