// SPDX-License-Identifier: GPL-3.0-or-later
// The driver on Win32 under Wine: real keyboard and mouse input (SendInput)
// through the system's queue, TranslateMessage and the layer's own message
// step, as in the program's loop; each call returns once the queue has
// stayed empty for a while. Points are taken to the screen through the
// form's scale, as the window is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/forms.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/peer.h"
#include "tests/driver/driver.h"
#include "tests/windows/real_input.h"

namespace test_driver {
namespace {

void settle() { wine_input::settle(3, 15); }

std::vector<WORD> held(unsigned modifiers) {
  std::vector<WORD> keys;
  if (modifiers & Shift) keys.push_back(VK_SHIFT);
  if (modifiers & Ctrl) keys.push_back(VK_CONTROL);
  if (modifiers & Alt) keys.push_back(VK_MENU);
  return keys;
}

void press(WORD vk, const std::vector<WORD>& modifiers) {
  wine_input::send_press(vk, modifiers);
  settle();
}

// The control's point on the screen, where the window draws it.
POINT screen_point(const TControl& control, int x, int y) {
  POINT at;
  HWND hwnd = platform::hwnd_of(control);
  if (hwnd) {
    at = {platform::to_device(x), platform::to_device(y)};
  } else {  // a graphic control: a rectangle of its parent's window
    hwnd = platform::hwnd_of(*control.Parent());
    at = {platform::to_device(control.Left() + x),
          platform::to_device(control.Top() + y)};
  }
  ClientToScreen(hwnd, &at);
  return at;
}

INPUT mouse(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  return in;
}

void move_to(POINT at) {
  INPUT in = mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  SendInput(1, &in, sizeof in);
  settle();
}

void left_clicks(int count) {
  std::vector<INPUT> in;
  for (int i = 0; i < count; ++i) {
    in.push_back(mouse(MOUSEEVENTF_LEFTDOWN));
    in.push_back(mouse(MOUSEEVENTF_LEFTUP));
  }
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  settle();
}

class Win32Driver final : public Driver {
 public:
  void Shown(TForm& form) override {
    settle();
    HWND window = platform::hwnd_of(form);
    SetForegroundWindow(window);
    settle();
    ASSERT_EQ(GetForegroundWindow(), window) << "the window is not in front";
  }

  // A click is a click of its own: one that would make a double click with
  // the last waits until the system's double-click time has passed.
  void ClickAt(const TControl& control, int x, int y) override {
    const POINT at = screen_point(control, x, y);
    const DWORD since = GetTickCount() - last_click_;
    if (std::abs(at.x - last_at_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(at.y - last_at_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) &&
        since <= GetDoubleClickTime())
      Sleep(GetDoubleClickTime() - since + 20);
    move_to(at);
    left_clicks(1);
    last_at_ = at;
    last_click_ = GetTickCount();
  }

  void DoubleClick(const TControl& control) override {
    move_to(screen_point(control, control.Width() / 2, control.Height() / 2));
    left_clicks(2);
    last_click_ = GetTickCount();
  }

  void Press(Key key, unsigned modifiers) override {
    press(static_cast<WORD>(key), held(modifiers));
  }

  void Type(const std::string& utf8) override {
    for (const wchar_t c : platform::widen(utf8)) {
      const SHORT scan = c < 128 ? VkKeyScanW(c) : -1;
      if (scan == -1) {
        wine_input::send_unit(c);
        settle();
        continue;
      }
      std::vector<WORD> modifiers;
      if (scan & 0x100) modifiers.push_back(VK_SHIFT);
      if (scan & 0x200) modifiers.push_back(VK_CONTROL);
      press(static_cast<WORD>(scan & 0xFF), modifiers);
    }
  }

  void CloseBox(TForm& form) override {
    PostMessageW(platform::hwnd_of(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    settle();
  }

  void SetClipboard(const std::string& utf8) override {
    ASSERT_TRUE(wine_input::set_clipboard(platform::widen(utf8)));
  }

  bool ShowsHandOver(const TControl& control) override {
    move_to(screen_point(control, control.Width() / 2, control.Height() / 2));
    return GetCursor() == LoadCursorA(nullptr, IDC_HAND);
  }

  void Settle() override { settle(); }

 private:
  POINT last_at_{-1000, -1000};
  DWORD last_click_ = 0;
};

}  // namespace

std::unique_ptr<Driver> make_driver() {
  return std::make_unique<Win32Driver>();
}

}  // namespace test_driver
