# SPDX-License-Identifier: GPL-3.0-or-later
# The built-in pictures, embedded into the program library with qt_add_resources.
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
