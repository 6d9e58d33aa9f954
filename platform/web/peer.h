// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of a control, private to the web backend: one element
// of the page, numbered with the control and made when the rule in
// platform/peer_rule.cpp says the control's part is made, in its place
// among its siblings' elements (creation order). Windowed controls are the
// browser's own elements (<button>, <input>, a frame's <div>) and stay
// above their parent's graphic controls; graphic controls (label, image,
// shape, speed button) are elements drawn from the settings held here.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/text_layout.h"
#include "platform/web/page.h"

namespace platform {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class Peer {
 public:
  explicit Peer(ElementKind kind);
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  const int element;  // the element's number in the page
  const ElementKind kind;
  bool made = false;  // whether the page has the element yet
  Bounds bounds;      // in the parent's coordinates
  bool visible = true;
  // Labels: the text set into lines with their widths, and one line's cell.
  std::vector<std::string> lines;
  std::vector<double> widths;
  LineMetrics line{0, 0};
};

// Makes the control's element, its parent's being made, and hands it
// every setting held so far; nothing once it is made.
void make_element(const TControl& control);

// The control whose element has this number, or nullptr.
TControl* control_of(int element);
// Ties an element's number to its control.
void bind_element(int element, TControl* control);

// The CSS font of a control's font: the built-in face standing in for the
// face it names, its pixel size and style.
std::string css_font(const TFont& font);
// The face and pixel size alone.
std::string css_family(const TFont& font);
int css_pixels(const TFont& font);
std::string css_color(TColor color);
// One line of a label in this font, as the browser measures the face.
LineMetrics line_metrics(const TFont& font);
double text_width(const TFont& font, const std::string& utf8);

// Hands a control's font and colour to its element.
void show_font(const TControl& control);
// The words a layout test reads on the element (data-font, data-look,
// data-text): written for every control changed since the last time, once
// the page is idle (describe_element) or at once (describe_elements, after
// each event); forgotten for a control that goes.
void describe_element(const TControl& control);
void describe_elements();
void forget_description(const TControl& control);
// The accessible role, name, description and state on the element.
void show_accessible(const TControl& control);
// Each control under `control` that is not showing hidden from readers
// (with what it holds), and each one that is, shown to them again.
void show_reader_hiding(const TControl& control);

// Destroys the main window, which runs its OnDestroy, and has the page say
// the work is finished; nothing once it is done.
void end_program();

}  // namespace platform
