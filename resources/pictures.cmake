# SPDX-License-Identifier: GPL-3.0-or-later
# The built-in pictures, embedded into the program as byte arrays (lab_pictures).
# They are written by tools/draw_pictures; regenerate them with
#   cmake --build build --target draw_pictures && build/tools/draw_pictures resources/pictures
set(PICTURE_FILES
  pictures/ammeter.gif
  pictures/voltmeter.gif
  pictures/needle_ammeter_zero.gif
  pictures/needle_voltmeter_zero.gif
  pictures/needle_a1_1_6.gif
  pictures/needle_a2_0_4.gif
  pictures/needle_a_2.gif
  pictures/needle_v_5.gif
  pictures/resistor.gif
  pictures/battery.gif
  pictures/switch_open.gif
  pictures/switch_closed.gif
  pictures/wiring.gif
  pictures/circuit_diagram.gif
  pictures/results_table.gif
  pictures/title_lettering.gif
  pictures/equalities.gif
  pictures/pylons.jpg
  pictures/icon.png
  pictures/icon.gif
)
list(TRANSFORM PICTURE_FILES PREPEND resources/ OUTPUT_VARIABLE PICTURE_FILES_IN_TREE)

# lab_embed_pictures(TARGET FILE...) — the built-in pictures compiled into
# the target as byte arrays, read in place by platform::built_in_picture_bytes
# on every backend. FILE paths are relative to the source root.
function(lab_embed_pictures target)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/built_in_pictures.cpp)
  set(script ${PROJECT_SOURCE_DIR}/resources/embed_pictures.cmake)
  set(inputs ${ARGN})
  list(TRANSFORM inputs PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE depends)
  string(REPLACE ";" "|" joined "${inputs}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            "-DFILES=${joined}" -P ${script}
    DEPENDS ${depends} ${script}
    COMMENT "Embedding the built-in pictures"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
