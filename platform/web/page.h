// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web backend as the C++ side calls it
// (library.js, elements.js): elements made, placed, shown, filled and read
// by number. Strings are UTF-8; colours are CSS colours ("#rrggbb").
// Private to the web backend.
#pragma once

#include <string>

extern "C" {
// A new element inside its parent's, before the element `before` (0: last),
// of a kind by the page's name for it ("window", "frame", "button", "speed",
// "label", "edit", "image", "shape"; peers.cpp).
void lab_page_make(int id, int parent, const char* kind, int before);
void lab_page_remove(int id);
void lab_page_bounds(int id, int left, int top, int width, int height);
void lab_page_visible(int id, int on);
void lab_page_font(int id, const char* family, int pixels, int italic,
                   const char* color);
void lab_page_text(int id, const char* text);
char* lab_page_value(int id);  // malloc'd, the caller frees it
void lab_page_frame_face(int id, int line_top, int caption_left,
                         int caption_padding, int caption_height,
                         const char* background, const char* shadow,
                         const char* highlight);
void lab_page_background(int id, const char* color);
void lab_page_clear_lines(int id);
void lab_page_spoken(int id, const char* text);
void lab_page_add_line(int id, const char* text, int top, int height,
                       double squeeze);
void lab_page_picture(int id, const void* rgba, int width, int height);
void lab_page_shape(int id, const char* pen, int filled);
void lab_page_attr(int id, const char* name, const char* value);
void lab_page_focus(int id);
// The whole text of a field selected.
void lab_page_select_all(int id);
int lab_page_focused();
void lab_page_font_metrics(const char* font, double* ascent_descent);
void lab_page_viewport(int* width_height);
// How far the user has zoomed the page since it opened (1: not at all).
double lab_page_zoom();
// The line under the window that suggests turning an upright phone, shown
// with its top at top (CSS pixels of the page), or taken away.
void lab_page_turn_hint(int on, int top);
void lab_page_place(double scale, int left, int top);
void lab_page_shown();
// Calls lab_frame_drawn once the next frame has been drawn.
void lab_page_after_frame();
// Every control of the window has its element.
void lab_page_built();
void lab_page_ended();
// The pupil's work, for a learning platform the page may be inside.
void lab_page_judged(const char* id, const char* response, const char* expected,
                     int correct);
void lab_page_scored(int right, int out_of, int passed);
// A message for a screen reader, said politely (the page's live region).
void lab_page_announce(const char* text);
}

namespace platform {

// Hands the pupil's work to the page for a learning platform
// (work_report.cpp); called once as the application starts.
void install_work_report();
// Says the layer's announcements through the page (announcer.cpp); called
// once as the application starts.
void install_announcer();

inline void set_attribute(int id, const char* name, const std::string& value) {
  lab_page_attr(id, name, value.c_str());
}
inline void remove_attribute(int id, const char* name) {
  lab_page_attr(id, name, nullptr);
}

}  // namespace platform
