// SPDX-License-Identifier: GPL-3.0-or-later
// A random pupil on the Win32 window under Wine: seeded real input
// (SendInput) — clicks and double clicks anywhere in the window, mostly on
// the controls that do something, digits, full stops, commas, letters,
// Cyrillic letters, Backspace, Delete, arrows, Home/End, Tab, Enter, Space,
// Esc, Ctrl+letters, Shift+Insert, Alt+F4 — with the clipboard holding
// digits. After every event the rules every backend shares are judged
// (tests/pupil/bench_rules.h) from what the layer holds and what Win32
// says has the focus, before and after it: among them, the window closed
// exactly when the event was one of the ways out, no key (typing or
// pasting) made a limited field longer than its limit (text the program
// set, such as "ошибка" from a check, may be longer), and exactly one page
// frame is shown. A click's target is the control Win32 gives the click
// to. A closed window is made again and the pupil goes on. The seed is
// printed; LAB_PUPIL_SEED repeats a run, LAB_PUPIL_EVENTS sets its length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/win32/peer.h"
#include "tests/pupil/bench_rules.h"
#include "tests/pupil/layer_snapshot.h"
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

void press(WORD vk, WORD modifier = 0) {
  wine_input::send_press(
      vk, modifier ? std::vector<WORD>{modifier} : std::vector<WORD>{});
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

// The control Win32 gives a left click at a screen point: the window's
// control there, or the graphic child (image, speed button) that window
// hands the click to; "" for none.
std::string target_at(POINT screen) {
  TControl* c = nullptr;
  for (HWND h = WindowFromPoint(screen); h && !c; h = GetParent(h))
    c = platform::control_of(h);
  if (!c) return "";
  if (auto* owner = dynamic_cast<TWinControl*>(c)) {
    POINT p = screen;
    ScreenToClient(platform::hwnd_of(*owner), &p);
    if (TControl* graphic = platform::clickable_at(*owner, p))
      return graphic->Name();
  }
  return c->Name();
}

// What has the keyboard focus: "window" for the form itself, a control's
// name, else what Win32 names.
std::string focus_name(TmainForm& f) {
  const HWND focus = GetFocus();
  if (!focus) return "nothing";
  if (focus == platform::hwnd_of(f)) return "window";
  if (const TControl* c = platform::control_of(focus)) return c->Name();
  wchar_t kind[64] = {};
  GetClassNameW(focus, kind, 64);
  return "a window of class " + platform::narrow(kind);
}

bench_rules::Snapshot snapshot(TmainForm& f) {
  bench_rules::Snapshot s = layer_snapshot(f);
  s.focus = focus_name(f);
  return s;
}

std::string key_name(WORD vk) {
  switch (vk) {
    case VK_BACK:
      return "Backspace";
    case VK_DELETE:
      return "Delete";
    case VK_LEFT:
      return "Left";
    case VK_RIGHT:
      return "Right";
    case VK_HOME:
      return "Home";
    case VK_END:
      return "End";
    case VK_TAB:
      return "Tab";
    case VK_RETURN:
      return "Enter";
    case VK_SPACE:
      return "Space";
    case VK_ESCAPE:
      return "Escape";
    case VK_F1:
      return "F1";
    case VK_UP:
      return "Up";
    default:
      return vk >= 'A' && vk <= 'Z' ? std::string(1, static_cast<char>(vk))
                                    : "key " + std::to_string(vk);
  }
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
  const unsigned seen = bench_rules::seen_pieces(snapshot(*mainForm));
  std::printf("%zu of the %zu rules judged here\n",
              bench_rules::judged_rules(seen).size(),
              bench_rules::kRules.size());
  for (const std::string& rule : bench_rules::unjudged_rules(seen))
    std::printf("  not judged here: %s\n", rule.c_str());
  wine_input::set_clipboard(L"1234567");
  bench_rules::Judge judge;
  int closes = 0;
  const int events = event_count();
  for (int i = 0; i < events; ++i) {
    TmainForm& f = *mainForm;
    const HWND form = platform::hwnd_of(f);
    const bench_rules::Snapshot before = snapshot(f);

    using Kind = bench_rules::Event::Kind;
    bench_rules::Event event;
    switch (pick(10)) {
      case 0:
      case 1:
      case 2: {  // a click (or a double click) on a control
        const auto all = targets(f);
        const TControl& c =
            *all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
        const bool twice = pick(5) == 0;
        const POINT at =
            screen_point(c, 1 + pick(c.Width() - 2), 1 + pick(c.Height() - 2));
        event.kind = Kind::kClick;
        event.target = target_at(at);
        event.double_click = twice;
        click_at(at, twice);
        event.label = (twice ? "double click on " : "click on ") + c.Name();
        break;
      }
      case 3: {  // a click anywhere in the window
        POINT p{pick(f.ClientWidth()), pick(f.ClientHeight())};
        ClientToScreen(form, &p);
        event.kind = Kind::kClick;
        event.target = target_at(p);
        click_at(p, false);
        event.label = "click at " + std::to_string(p.x) + "," +
                      std::to_string(p.y) + " on " + event.target;
        break;
      }
      case 4:
      case 5: {  // what a pupil types into a field
        static const char kTyped[] = "0123456789.,.,a";
        const char c = kTyped[pick(static_cast<int>(sizeof kTyped) - 1)];
        const SHORT scan = VkKeyScanW(static_cast<WCHAR>(c));
        press(static_cast<WORD>(scan & 0xFF), (scan & 0x100) ? VK_SHIFT : 0);
        event.kind = Kind::kKey;
        event.key = std::string(1, c);
        event.label = std::string("type ") + c;
        break;
      }
      case 6: {
        const auto letter = static_cast<wchar_t>(0x0430 + pick(32));
        wine_input::send_unit(letter);
        event.kind = Kind::kKey;
        event.key = platform::narrow(std::wstring(1, letter));
        event.label = "type a Cyrillic letter";
        break;
      }
      case 7: {  // keys that edit, move or leave
        static const WORD kKeys[] = {VK_BACK,  VK_DELETE, VK_LEFT, VK_RIGHT,
                                     VK_HOME,  VK_END,    VK_TAB,  VK_RETURN,
                                     VK_SPACE, VK_ESCAPE, VK_F1,   VK_UP};
        const WORD k = kKeys[pick(static_cast<int>(std::size(kKeys)))];
        const WORD mod = pick(4) == 0 ? VK_SHIFT : 0;
        press(k, mod);
        event.kind = Kind::kKey;
        event.key = key_name(k);
        event.shift = mod != 0;
        event.label = "key " + std::to_string(k) + (mod ? " with Shift" : "");
        break;
      }
      case 8: {  // Ctrl+letters and Shift+Insert
        static const WORD kCtrl[] = {'V', 'A', 'C', 'X', 'Z'};
        if (pick(3) == 0) {
          press(VK_INSERT, VK_SHIFT);
          event.kind = Kind::kPaste;
          event.label = "Shift+Insert";
        } else {
          const WORD k = kCtrl[pick(static_cast<int>(std::size(kCtrl)))];
          press(k, VK_CONTROL);
          event.kind = Kind::kKey;
          event.key = key_name(k);
          event.control = true;
          event.label = std::string("Ctrl+") + static_cast<char>(k);
        }
        break;
      }
      default:
        if (pick(16) == 0) {  // rare: each new window takes a while
          press(VK_F4, VK_MENU);
          event.kind = Kind::kCloseBox;  // the system's close command
          event.label = "Alt+F4";
        } else {
          wine_input::set_clipboard(std::to_wstring(rng() % 100000000));
          event.kind = Kind::kOther;
          event.label = "new clipboard";
        }
        break;
    }
    settle();
    const bench_rules::Snapshot after = snapshot(f);
    const auto broken = judge.Broken(before, event, after);
    std::string report;
    for (const std::string& line : broken) report += "\n  " + line;
    ASSERT_TRUE(broken.empty())
        << "event " << i << ": " << event.label << ":" << report
        << "\nrepeat with LAB_PUPIL_SEED=" << seed;
    if (!after.showing) {
      ++closes;
      wine_window::close();
      wine_window::open();
      judge.Restart();
    }
  }
  std::printf("%d events, %d ways out taken\n", events, closes);
  Application.DestroyMainForm();
  platform::set_display_backend({});
}

}  // namespace
