// SPDX-License-Identifier: GPL-3.0-or-later
// A random pupil on the Win32 window under Wine: seeded real input
// (SendInput) — clicks and double clicks anywhere in the window, mostly on
// the controls that do something, digits, full stops, commas, letters,
// Cyrillic letters, Backspace, Delete, arrows, Home/End, Tab, Enter, Space,
// Esc, Ctrl+letters, Shift+Insert, Alt+F4 — with the clipboard holding
// digits. After every event: the window closed exactly when the event was
// one of the ways out ("выход" on the title page, Esc at the window
// itself, the system's close command), no key (typing or pasting) made a
// limited field longer than its limit (text the program set, such as
// "ошибка" from a check, may be longer), and
// exactly one page frame is shown. A closed window is made again and the
// pupil goes on. The seed is printed; LAB_PUPIL_SEED repeats a run,
// LAB_PUPIL_EVENTS sets its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/win32/peer.h"
#include "tests/windows/real_input.h"
#include "tests/windows/shown_window.h"

namespace {

// 300 events unless LAB_PUPIL_EVENTS says otherwise.
int event_count() {
  const char* given = std::getenv("LAB_PUPIL_EVENTS");
  const int n = given ? std::atoi(given) : 0;
  return n > 0 ? n : 300;
}

void settle() { wine_input::settle(3, 15); }

using wine_input::key_input;

void press(WORD vk, WORD modifier = 0) {
  std::vector<INPUT> in;
  if (modifier) in.push_back(key_input(modifier, false));
  in.push_back(key_input(vk, false));
  in.push_back(key_input(vk, true));
  if (modifier) in.push_back(key_input(modifier, true));
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

void type_unicode(wchar_t c) {
  INPUT in[2] = {};
  for (INPUT& i : in) {
    i.type = INPUT_KEYBOARD;
    i.ki.wScan = c;
    i.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}

void click_at(POINT screen, bool twice) {
  const int w = GetSystemMetrics(SM_CXSCREEN);
  const int h = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> in;
  const auto mouse = [&](DWORD flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dx = MulDiv(screen.x, 65535, w - 1);
    i.mi.dy = MulDiv(screen.y, 65535, h - 1);
    i.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    in.push_back(i);
  };
  mouse(MOUSEEVENTF_MOVE);
  for (int n = 0; n < (twice ? 2 : 1); ++n) {
    mouse(MOUSEEVENTF_LEFTDOWN);
    mouse(MOUSEEVENTF_LEFTUP);
  }
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

void set_clipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

std::vector<TEdit*> fields(TmainForm& f) {
  return {f.Edit1, f.Edit2, f.Edit3,   f.Edit4,  f.Edit5,
          f.Edit6, f.Edit7, f.Edit_ca, f.Edit_cv};
}

// Controls worth clicking on the page shown, and the bar.
std::vector<const TControl*> targets(TmainForm& f) {
  std::vector<const TControl*> out = {f.Btn_tit, f.Btn_teor, f.Btn_exp1,
                                      f.Btn_vopr, f.Btn_close};
  if (f.GB2->Width() == page_width) {
    for (TEdit* e : fields(f)) out.push_back(e);
    out.insert(out.end(), {f.Img_klch, f.Btn_prov, f.Btn_pr, f.Btn_povt});
  }
  return out;
}

POINT screen_point(const TControl& c, int dx, int dy) {
  POINT p{c.Left() + dx, c.Top() + dy};
  ClientToScreen(platform::hwnd_of(*c.Parent()), &p);
  return p;
}

TEST(RandomInputWine, TheWindowKeepsItsRulesUnderAnyInput) {
  wine_window::accept_display_requests();
  ASSERT_TRUE(Application.Initialize());
  const char* given = std::getenv("LAB_PUPIL_SEED");
  const unsigned seed =
      given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
            : std::random_device{}();
  std::printf("random pupil seed %u (LAB_PUPIL_SEED=%u repeats it)\n", seed,
              seed);
  std::mt19937 rng(seed);
  const auto pick = [&rng](int n) {
    return static_cast<int>(rng() % static_cast<unsigned>(n));
  };
  wine_window::open();
  set_clipboard(L"1234567");
  int closes = 0;
  const int events = event_count();
  for (int i = 0; i < events; ++i) {
    TmainForm& f = *mainForm;
    const HWND form = platform::hwnd_of(f);
    const bool on_title = f.GB0->Width() == page_width;
    const HWND focus = GetFocus();
    std::vector<std::size_t> lengths;
    for (TEdit* e : fields(f))
      lengths.push_back(platform::widen(e->Text()).size());

    std::string what;
    bool way_out = false;
    bool typed = true;  // a key, not a click (a check may write "ошибка")
    switch (pick(10)) {
      case 0:
      case 1:
      case 2: {  // a click (or a double click) on a control
        const auto all = targets(f);
        const TControl& c =
            *all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
        const bool twice = pick(5) == 0;
        click_at(
            screen_point(c, 1 + pick(c.Width() - 2), 1 + pick(c.Height() - 2)),
            twice);
        what = (twice ? "double click on " : "click on ") + c.Name();
        typed = false;
        // A double click on "выход" leaves any page, then the window.
        way_out = &c == f.Btn_close && (on_title || twice);
        break;
      }
      case 3: {  // a click anywhere in the window
        POINT p{pick(f.ClientWidth()), pick(f.ClientHeight())};
        ClientToScreen(form, &p);
        click_at(p, false);
        what = "click at " + std::to_string(p.x) + "," + std::to_string(p.y);
        typed = false;
        RECT close_box = platform::bounds_rect(*f.Btn_close);
        ScreenToClient(form, &p);
        way_out = on_title && PtInRect(&close_box, p);
        break;
      }
      case 4:
      case 5: {  // what a pupil types into a field
        static const char kTyped[] = "0123456789.,.,a";
        const char c = kTyped[pick(static_cast<int>(sizeof kTyped) - 1)];
        const SHORT scan = VkKeyScanW(static_cast<WCHAR>(c));
        press(static_cast<WORD>(scan & 0xFF), (scan & 0x100) ? VK_SHIFT : 0);
        what = std::string("type ") + c;
        break;
      }
      case 6:
        type_unicode(static_cast<wchar_t>(0x0430 + pick(32)));
        what = "type a Cyrillic letter";
        break;
      case 7: {  // keys that edit, move or leave
        static const WORD kKeys[] = {VK_BACK,  VK_DELETE, VK_LEFT, VK_RIGHT,
                                     VK_HOME,  VK_END,    VK_TAB,  VK_RETURN,
                                     VK_SPACE, VK_ESCAPE, VK_F1,   VK_UP};
        const WORD k = kKeys[pick(static_cast<int>(std::size(kKeys)))];
        const WORD mod = pick(4) == 0 ? VK_SHIFT : 0;
        press(k, mod);
        what = "key " + std::to_string(k) + (mod ? " with Shift" : "");
        way_out = k == VK_ESCAPE && focus == form;
        if ((k == VK_RETURN || k == VK_SPACE) && on_title &&
            focus == platform::hwnd_of(*f.Btn_close))
          way_out = true;
        break;
      }
      case 8: {  // Ctrl+letters and Shift+Insert
        static const WORD kCtrl[] = {'V', 'A', 'C', 'X', 'Z'};
        if (pick(3) == 0) {
          press(VK_INSERT, VK_SHIFT);
          what = "Shift+Insert";
        } else {
          const WORD k = kCtrl[pick(static_cast<int>(std::size(kCtrl)))];
          press(k, VK_CONTROL);
          what = std::string("Ctrl+") + static_cast<char>(k);
        }
        break;
      }
      default:
        if (pick(16) == 0) {  // rare: each new window takes a while
          press(VK_F4, VK_MENU);
          what = "Alt+F4";
          way_out = true;
        } else {
          set_clipboard(std::to_wstring(rng() % 100000000));
          what = "new clipboard";
        }
        break;
    }
    settle();
    const std::string at = "event " + std::to_string(i) + ": " + what;
    ASSERT_EQ(f.Showing(), !way_out)
        << at
        << (way_out ? " should have closed the window" : " closed the window");
    if (way_out) {
      ++closes;
      wine_window::close();
      wine_window::open();
      continue;
    }
    int shown = 0;
    for (const TGroupBox* frame : {f.GB0, f.GB1, f.GB2, f.GB3})
      shown += frame->Width() == page_width ? 1 : frame->Width() == 0 ? 0 : 9;
    ASSERT_EQ(shown, 1) << at << ": not exactly one page shown";
    const auto all = fields(f);
    for (std::size_t k = 0; k < all.size(); ++k) {
      const int limit = all[k]->MaxLength();
      if (limit == 0 || !typed) continue;
      const std::size_t now = platform::widen(all[k]->Text()).size();
      EXPECT_LE(now, std::max(static_cast<std::size_t>(limit), lengths[k]))
          << at << ": " << all[k]->Name() << " holds \"" << all[k]->Text()
          << "\"";
    }
  }
  std::printf("%d events, %d ways out taken\n", events, closes);
  Application.DestroyMainForm();
  platform::set_display_backend({});
}

}  // namespace
