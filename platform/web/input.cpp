// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's input as the page hands it over (pointer.js, window.js,
// fields.js), in the old control library's terms: a click on a control
// clicks it; a character for a field goes, in Windows-1251, to the field's
// OnKeyPress, which may change or discard it, and comes back for the page
// to type under the field's limit; a character typed while the window
// itself has the focus goes to the window's OnKeyPress; Tab and Shift+Tab
// walk the window's tab order, selecting the whole text of a field they
// reach. One path each:
// a key and a click that do the same run the same code. Closing the page
// closes the window as its close box would.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/lifecycle.h"
#include "platform/click_rule.h"
#include "platform/cp1251.h"
#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/std_controls.h"
#include "platform/tab_order.h"
#include "platform/typed_key.h"
#include "platform/typing_limit.h"
#include "platform/web/peer.h"

namespace platform {
namespace {

// The focus chain follows each parent's tab order, depth first, as the old
// control library walks it: a frame's fields come right after the frame.
// Fields on pages not shown are in it too, as on Windows.
void collect_tab_chain(const TWinControl& parent, std::vector<int>& out) {
  for (const TWinControl* win : windowed_in_tab_order(parent)) {
    if (!win->Visible()) continue;
    const PageElement& e = element_of(*win);
    if (e.kind == PeerKind::Button || e.kind == PeerKind::Edit)
      out.push_back(e.number);
    collect_tab_chain(*win, out);
  }
}

// After each event: the words for a test that reads the page, and what
// readers may read of the window.
void after_event() {
  describe_elements();
  if (const TForm* form = Application.MainForm(); form && form->Showing())
    show_reader_hiding(*form);
}

}  // namespace
}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE void lab_click(int element) {
  if (TControl* control = platform::control_of(element)) control->Click();
  platform::after_event();
}

// A pointer's click of a speed button or a picture, the second of a double
// click or not: a click if the click rule says so.
EMSCRIPTEN_KEEPALIVE void lab_pointer_click(int element, int second_of_double) {
  TControl* control = platform::control_of(element);
  if (!control) return;
  const platform::Clickable kind = dynamic_cast<TImage*>(control)
                                       ? platform::Clickable::Picture
                                       : platform::Clickable::SpeedButton;
  if (platform::press_starts_click(kind, second_of_double != 0))
    control->Click();
  platform::after_event();
}

// The room a field's typing limit leaves when `kept` (UTF-8) is what stays
// of its text.
EMSCRIPTEN_KEEPALIVE int lab_typing_room(int element, const char* kept) {
  const auto* edit = dynamic_cast<TEdit*>(platform::control_of(element));
  if (!edit) return 0;
  return platform::typing_room(edit->MaxLength(),
                               platform::character_count(kept), 0);
}

// What of a paste a field takes when `kept` (UTF-8) is what stays of its
// text; the caller frees the result.
EMSCRIPTEN_KEEPALIVE char* lab_fitting_paste(int element, const char* kept,
                                             const char* pasted) {
  const std::string fitting =
      platform::fitting_paste(pasted, lab_typing_room(element, kept));
  char* out = static_cast<char*>(std::malloc(fitting.size() + 1));
  if (out) std::memcpy(out, fitting.c_str(), fitting.size() + 1);
  return out;
}

// The character a key types (a code point, 0 for none) by the shared rule
// (typed_key.h), from the browser's key event: its key and code names
// (UTF-8) and whether Ctrl, and Alt or Cmd, are held.
EMSCRIPTEN_KEEPALIVE int lab_typed_key(const char* key, const char* code,
                                       int ctrl, int alt) {
  const std::string_view k(key), c(code);
  platform::KeyStroke stroke;
  if (k == "Backspace")
    stroke.name = platform::KeyName::Backspace;
  else if (k == "Enter")
    stroke.name = platform::KeyName::Enter;
  else if (k == "Escape")
    stroke.name = platform::KeyName::Escape;
  else if (c.size() == 4 && c.substr(0, 3) == "Key" && c[3] >= 'A' &&
           c[3] <= 'Z')
    stroke = {platform::KeyName::Letter, c[3]};
  stroke.ctrl = ctrl != 0;
  stroke.alt = alt != 0;
  // A key whose name is one character types that character.
  if (!k.empty() && platform::character_count(k) == 1)
    stroke.text = platform::first_character(k);
  return static_cast<int>(platform::typed_character(stroke));
}

// The character a field types for this one (a Unicode code point), or 0
// when its handler discarded it.
EMSCRIPTEN_KEEPALIVE int lab_key_press(int element, int code_point) {
  auto* edit = dynamic_cast<TEdit*>(platform::control_of(element));
  if (!edit) return 0;
  char key = platform::to_cp1251(static_cast<char32_t>(code_point));
  if (edit->OnKeyPress) edit->OnKeyPress(edit, key);
  platform::after_event();
  return key == 0 ? 0 : static_cast<int>(platform::from_cp1251(key));
}

EMSCRIPTEN_KEEPALIVE void lab_window_key(int code_point) {
  TForm* form = Application.MainForm();
  if (!form || !form->Showing()) return;
  char key = platform::to_cp1251(static_cast<char32_t>(code_point));
  if (form->OnKeyPress) form->OnKeyPress(form, key);
  platform::after_event();
}

// Tab from the element that has the focus: to the next (previous) control
// of the tab order, from the window itself to the first (last).
EMSCRIPTEN_KEEPALIVE void lab_tab(int focused, int back) {
  TForm* form = Application.MainForm();
  if (!form || !form->Showing()) return;
  platform::Lifecycle::build_all(*form);
  std::vector<int> chain;
  platform::collect_tab_chain(*form, chain);
  if (chain.empty()) return;
  const int next = platform::next_in_chain(chain, focused, back != 0);
  lab_page_focus(next);
  // A field reached by Tab has its whole text selected, as a dialog's
  // fields have on Windows: what is typed replaces it ("ошибка" too).
  if (TControl* control = platform::control_of(next);
      control &&
      platform::element_of(*control).kind == platform::PeerKind::Edit)
    lab_page_select_all(next);
}

// A frame has been drawn since the page was asked (lab_page_after_frame):
// what the window does not show yet is made now, a slice at a time with a
// frame between (a click or key that comes meanwhile waits for one slice,
// not for every page), so that a screen reader finds every page, and the layout
// words are written.
EMSCRIPTEN_KEEPALIVE void lab_frame_drawn() {
  if (TForm* form = Application.MainForm(); form && form->Showing()) {
    if (platform::Lifecycle::build_next(*form))
      lab_page_after_frame();
    else
      lab_page_built();
  }
  platform::after_event();
}

// The tab is closing or the page is left: the window closes and is
// destroyed now, since nothing may run afterwards. A page the browser keeps
// and shows again (going back to it) says the work is finished.
EMSCRIPTEN_KEEPALIVE void lab_page_closing() {
  TForm* form = Application.MainForm();
  if (!form) return;
  form->Close();
  platform::end_program();
}

}  // extern "C"
