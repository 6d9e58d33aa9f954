// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt backend asks of X11 besides the toolkit, in a header free of
// Xlib's names: whether there is a display at all and how many colours its
// screen has, and one program per display.
//
// One program per X display: the first copy owns a selection of the
// display through a connection of its own, held open until the process
// ends; the server drops the selection then, however the process ended
// (SIGKILL included). The owner's window carries the id of the program's
// main window, so that a second start shows that window instead of opening
// its own. And where the primary screen is now. Private to the layer.
#pragma once

namespace platform {

// Whether an X display can be opened (the toolkit would abort otherwise).
bool x_display_reachable();

// The colour depth of the X screen the program is started on, in bits a
// pixel; 0 when there is no display.
int x_screen_depth();

// When another copy owns the display: shows its main window and returns
// true. Otherwise makes this copy the owner and returns false (also when
// the display cannot be reached).
bool x_show_running_copy();

// Tells later starts which window to show.
void x_publish_main_window(unsigned long window);

// Names the window's class (WM_CLASS): the program's name as the instance,
// `app_class` (the desktop entry's id) as the class, which docks and task
// bars match to the entry's StartupWMClass.
void x_set_window_class(unsigned long window, const char* app_class);

// The primary screen's place and size on the desktop, and the part of it
// the desktop's panels leave free (the window manager's _NET_WORKAREA),
// read from the server now: the toolkit's own note of them can lag behind
// a change of outputs. False when there is no display or no output is on.
struct XScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
  int free_x = 0, free_y = 0, free_width = 0, free_height = 0;
};
bool x_primary_screen_area(XScreenArea& area);

}  // namespace platform
