// SPDX-License-Identifier: GPL-3.0-or-later
// Each page's first visit under Wine, as a pupil meets it: a fresh window
// shown as the program shows it, then each page button pressed once, in the
// bar's order, the window painted at once after each (UpdateWindow), timed
// from the press to the end of the paint. As the floor, a label's text
// changed and painted on a window that has shown every page. Prints the
// median and spread of ROUNDS rounds (each its own window); display
// requests go to a stand-in, so the screen keeps its mode.
//
//   wine first_visit.exe [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/main_form.h"
#include "platform/backend/lifecycle.h"
#include "platform/display_settings.h"
#include "platform/win32/peer.h"
#include "tests/windows/real_input.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

// The control pressed, then the whole window painted. The window is taken
// as it is (native_hwnd): hwnd_of would make every page's windows first.
double timed(TmainForm& f, const std::function<void()>& action) {
  const auto start = Clock::now();
  action();
  UpdateWindow(platform::native_hwnd(f));
  RedrawWindow(platform::native_hwnd(f), nullptr, nullptr,
               RDW_UPDATENOW | RDW_ALLCHILDREN);
  return ms_since(start);
}

void print(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("  median %5.1f ms (%.1f to %.1f): %s\n", times[times.size() / 2],
              times.front(), times.back(), what);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  platform::set_display_backend(
      [](const platform::DEVMODEA&, platform::DWORD) -> platform::LONG {
        return DISP_CHANGE_SUCCESSFUL;
      });
  if (!Application.Initialize()) return 2;
  struct Page {
    const char* name;
    TButton* TmainForm::*button;
    std::vector<double> times;
  };
  std::vector<Page> pages = {{"first visit: ход работы", &TmainForm::Btn_teor},
                             {"first visit: задание", &TmainForm::Btn_exp1},
                             {"first visit: вопросы", &TmainForm::Btn_vopr},
                             {"again: титульный лист", &TmainForm::Btn_tit},
                             {"again: задание", &TmainForm::Btn_exp1}};
  std::vector<double> label;
  for (int r = 0; r < rounds; ++r) {
    Application.CreateForm(mainForm);
    platform::Lifecycle::show(*mainForm);
    wine_input::settle();
    TmainForm& f = *mainForm;
    for (Page& p : pages)
      p.times.push_back(timed(f, [&] { (f.*p.button)->Click(); }));
    f.Btn_tit->Click();
    wine_input::settle();
    label.push_back(timed(f, [&] {
      f.Label1->SetText(r % 2 ? "Лабораторная работа" : "Лабораторная работа.");
    }));
    Application.DestroyMainForm();
    mainForm = nullptr;
    wine_input::settle();
  }
  std::printf("Wine, %d rounds, press to painted:\n", rounds);
  for (const Page& p : pages) print(p.name, p.times);
  print("a label's text (the floor)", label);
  return 0;
}
