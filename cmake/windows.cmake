# The Windows program: a GUI-subsystem executable (no console window) that
# carries the application manifest, which asks for the themed Common
# Controls 6, and the 32 × 32 icon, both through resources/windows/app.rc.
if(NOT WIN32)
  return()
endif()

set_target_properties(parallel_lab PROPERTIES WIN32_EXECUTABLE ON)
target_sources(parallel_lab PRIVATE ${PROJECT_SOURCE_DIR}/resources/windows/app.rc)
if(MSVC)
  # The manifest comes from the resource script alone.
  target_link_options(parallel_lab PRIVATE /MANIFEST:NO)
endif()
