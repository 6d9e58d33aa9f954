// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of a control, private to the web backend: one element
// of the page, numbered with the control's peer and made when the rule in
// platform/peer_rule.cpp says the control's part is made, in its place
// among its siblings' elements (creation order). Windowed controls are the
// browser's own elements (<button>, <input>, a frame's <div>) and stay
// above their parent's graphic controls; graphic controls (label, image,
// shape, speed button) are elements drawn from the settings the layer
// holds. The peers themselves (peers.cpp, forms.cpp) hold nothing but the
// element; every setting is read from the control.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/peer.h"
#include "platform/control.h"
#include "platform/text_layout.h"
#include "platform/web/page.h"

namespace platform {

// A control's element in the page. Each peer of the web backend is one,
// alongside the layer's Peer; it goes with the peer, taking the element
// out of the page and the control out of what is left to describe.
class PageElement {
 public:
  PageElement(TControl& control, PeerKind kind);
  ~PageElement();
  PageElement(const PageElement&) = delete;
  PageElement& operator=(const PageElement&) = delete;

  TControl& control;
  const int number;  // the element's number in the page
  const PeerKind kind;
  bool made = false;  // whether the page has the element yet
};

// The element of a control of the web backend.
PageElement& element_of(const TControl& control);

// The peers of each kind (peers.cpp), and the window's (forms.cpp).
std::unique_ptr<Peer> make_control_peer(TControl& control, PeerKind kind);
std::unique_ptr<Peer> make_window_peer(TControl& form);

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

// Hands a control's font, colours (a frame's face, the window's
// background) and cursor to its element.
void show_font(const TControl& control);
void show_colors(const TControl& control);
void show_cursor(const TControl& control);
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

// Whether the program has handed its loop to the browser's (Application.Run,
// backend_table.cpp). Until then the main window's closing only hides it,
// as on the other backends, and whoever created it destroys it.
bool browser_loop_is_the_programs();

}  // namespace platform
