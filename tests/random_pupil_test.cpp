// SPDX-License-Identifier: GPL-3.0-or-later
// A random pupil: thousands of seeded random events on the real window —
// clicks anywhere, any key, Tab, Ctrl+V, pastes by key and through the
// context menu, page changes, the ways out — with the window's rules
// checked after each one (the shared table, tests/pupil/bench_rules.h, over
// the Qt window's snapshots, tests/pupil/qt_snapshot.h). Whenever the
// window closes, the restore request must have been made; a new window
// then takes over and the walk goes on.
//
// The seeds and the number of events are printed. A failure prints its
// seed and the events that led to it; LAB_PUPIL_SEED=N runs that seed
// alone (LAB_PUPIL_EVENTS=N sets the events per seed) and repeats it;
// LAB_PUPIL_TRACE=1 prints each event and what it did to the fields.
#include <QApplication>
#include <QClipboard>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

#include "tests/pupil/pupil_event.h"
#include "tests/pupil/qt_snapshot.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

std::vector<std::uint32_t> seeds() {
  if (const char* s = std::getenv("LAB_PUPIL_SEED"))
    return {static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10))};
  return {1, 20240917, 3141592653u};
}

// LAB_PUPIL_TRACE=1 prints every event and each field text it changed.
bool tracing() { return std::getenv("LAB_PUPIL_TRACE") != nullptr; }

using bench_rules::Snapshot;

void trace(int i, const PupilEvent& e, const Snapshot& before,
           const Snapshot& after) {
  std::printf("%d: %s\n", i, e.label.c_str());
  for (std::size_t f = 0; f < after.fields.size(); ++f)
    if (before.fields[f].text != after.fields[f].text)
      std::printf("     field %zu: '%s' -> '%s'\n", f,
                  before.fields[f].text.c_str(), after.fields[f].text.c_str());
}

int events_per_seed() {
  if (const char* n = std::getenv("LAB_PUPIL_EVENTS")) return std::atoi(n);
  return 4000;
}

// How much of the bench a walk reached, printed so that a walk that stops
// reaching something shows it.
struct Tally {
  int switch_moves = 0, flags_up = 0, ready_shown = 0, wrong_marks = 0,
      pasted = 0, page_changes = 0;

  void Count(const PupilEvent& e, const Snapshot& before,
             const Snapshot& after) {
    if (!after.showing) return;
    switch_moves += before.switch_position != after.switch_position;
    page_changes += before.frame_widths != after.frame_widths;
    int up_before = 0, up_after = 0;
    for (int i = 0; i < 7; ++i) {
      flags_up += (*before.flags)[i] == 0 && (*after.flags)[i] == 1;
      up_before += (*before.flags)[i];
      up_after += (*after.flags)[i];
    }
    ready_shown += up_before < 7 && up_after == 7;
    for (std::size_t i = 0; i < after.fields.size(); ++i) {
      const bool changed = before.fields[i].text != after.fields[i].text;
      wrong_marks += changed && after.fields[i].text == "ошибка";
      pasted += changed && (e.kind == PupilEvent::Kind::kPasteKey ||
                            e.kind == PupilEvent::Kind::kContextMenu);
    }
  }
};

class RandomPupil : public QtWindowTest {
 protected:
  // The request made when the window was destroyed asks for the size the
  // screen had before: the last of exactly two in this window's life.
  void ExpectRestored(std::uint32_t seed, int event) {
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u) << "seed " << seed << ", event " << event;
    const platform::DEVMODEA& last = requests.back().mode;
    EXPECT_EQ(last.dmFields, platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT);
    EXPECT_EQ(last.dmPelsWidth, static_cast<platform::DWORD>(kScreenWidth))
        << "seed " << seed << ", event " << event;
    EXPECT_EQ(last.dmPelsHeight, static_cast<platform::DWORD>(kScreenHeight));
  }

  void NewWindow() {
    platform::clear_display_requests();
    Start(kScreenWidth, kScreenHeight);
  }

  // Returns false at the first broken rule, after reporting it.
  bool Walk(std::uint32_t seed, int events) {
    Pupil pupil(seed);
    QApplication::clipboard()->setText("1,6");
    NewWindow();
    bench_rules::Judge judge;
    std::deque<std::string> recent;
    int windows = 1;
    Tally tally;
    for (int i = 0; i < events; ++i) {
      PupilEvent event = pupil.Next(form());
      const Snapshot before = take_snapshot(form());
      pupil.Perform(event, form());
      const Snapshot after = take_snapshot(form());
      recent.push_back(std::to_string(i) + ": " + event.label);
      if (recent.size() > 12) recent.pop_front();
      tally.Count(event, before, after);
      if (tracing()) trace(i, event, before, after);
      const auto broken =
          judge.Broken(before, bench_event(event, form()), after);
      if (!broken.empty()) {
        std::string report;
        for (const auto& line : broken) report += "\n  " + line;
        report += "\nlast events:";
        for (const auto& line : recent) report += "\n  " + line;
        ADD_FAILURE() << "seed " << seed << ", event " << i << " ("
                      << event.label << "):" << report
                      << "\nrepeat with LAB_PUPIL_SEED=" << seed;
        return false;
      }
      if (!after.showing) {
        Destroy();
        ExpectRestored(seed, i);
        if (HasFailure()) return false;
        NewWindow();
        judge.Restart();
        ++windows;
      }
    }
    Destroy();
    ExpectRestored(seed, events);
    std::printf(
        "random pupil: seed %u, %d events, %d windows (%d closed by a way "
        "out); %d page changes, %d switch moves, %d flags up, \"Готово\" "
        "%d times, %d \"ошибка\", %d pastes\n",
        seed, events, windows, windows - 1, tally.page_changes,
        tally.switch_moves, tally.flags_up, tally.ready_shown,
        tally.wrong_marks, tally.pasted);
    return !HasFailure();
  }
};

TEST_F(RandomPupil, KeepsEveryRuleThroughThousandsOfEvents) {
  NewWindow();
  const unsigned seen = bench_rules::seen_pieces(take_snapshot(form()));
  Destroy();
  std::printf("random pupil: %zu of the %zu rules judged here\n",
              bench_rules::judged_rules(seen).size(),
              bench_rules::kRules.size());
  for (const std::string& rule : bench_rules::unjudged_rules(seen))
    std::printf("  not judged here: %s\n", rule.c_str());
  const int events = events_per_seed();
  for (std::uint32_t seed : seeds())
    if (!Walk(seed, events)) break;
}

}  // namespace
