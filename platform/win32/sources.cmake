# The layer's Win32 backend: user32 windows and controls, gdi32 painting and
# fonts, Common Controls 6 through the manifest. The only sources that call
# Windows.
set(PLATFORM_WIN32_SOURCES
  platform/win32/display_mode.cpp
  platform/win32/screen_metrics.cpp
)
set(PLATFORM_WIN32_LIBRARIES user32 gdi32 comctl32 msimg32 uxtheme)

# lab_embed_pictures(TARGET FILE...) — the built-in pictures compiled into
# the target as byte arrays (a static library carries no resources), for
# platform::built_in_bytes.
function(lab_embed_pictures target)
endfunction()
