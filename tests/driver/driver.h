// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's hands on the program's window, whichever backend the test is
// linked with: clicks and double clicks on a control, keys named by their
// Windows key codes (the old library's own key numbers), typed text, the
// clipboard and the window's close box. Each backend's driver sends real
// input through its toolkit (Qt's event helpers; SendInput under Wine) and
// returns once the toolkit has handled it, so a test reads the layer's
// state straight after. Nothing here knows a toolkit; the tests that need
// one reach it through their backend's own headers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TControl;
class TForm;

namespace test_driver {

// A key by its Windows virtual-key code.
enum class Key : std::uint16_t {
  Backspace = 0x08,
  Tab = 0x09,
  Enter = 0x0D,
  Escape = 0x1B,
  Space = 0x20,
  End = 0x23,
  Home = 0x24,
  Left = 0x25,
  Right = 0x27,
  Insert = 0x2D,
  Delete = 0x2E,
  Period = 0xBE,  // the main keyboard's full stop and comma
  Comma = 0xBC,
};

// A letter or digit key by its place: letter('V') is the V key.
constexpr Key letter(char c) { return static_cast<Key>(c); }

enum Modifiers : unsigned { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

// What a case may need of the pupil's hands beyond clicks and keys, which
// not every backend's window can be given.
enum class Ability {
  CloseBox,        // the window's own close box, the program going on after
  SpaceOnAButton,  // Space on the focused push button clicking it
};

class Driver {
 public:
  virtual ~Driver() = default;

  // The window has just been shown: brought forward and given the focus.
  virtual void Shown(TForm& form) = 0;
  // A left click at a point of the control, in its own coordinates.
  virtual void ClickAt(const TControl& control, int x, int y) = 0;
  // Two left clicks at the control's centre, within the double-click time.
  virtual void DoubleClick(const TControl& control) = 0;
  // One key pressed and released with the modifiers held around it, to
  // whatever holds the focus.
  virtual void Press(Key key, unsigned modifiers) = 0;
  // Each character typed as the keyboard types it.
  virtual void Type(const std::string& utf8) = 0;
  // The window's close box, as the window manager or the system sends it.
  virtual void CloseBox(TForm& form) = 0;
  // The system clipboard's text.
  virtual void SetClipboard(const std::string& utf8) = 0;
  // The pointer resting over the control's centre shows the pointing hand.
  virtual bool ShowsHandOver(const TControl& control) = 0;
  // Handles what the window has been sent so far (the window destroyed,
  // say) before the test reads on.
  virtual void Settle() = 0;
  // Why this backend's window cannot be given it; empty when it can. A case
  // that needs it is skipped with this reason.
  virtual std::string Lacks(Ability) const { return {}; }
};

// The driver of the backend this test is linked with.
std::unique_ptr<Driver> make_driver();

}  // namespace test_driver
