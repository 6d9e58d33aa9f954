// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions about the display's size before the program first changed
// it: what a start records, when that size is kept and forgotten, and what
// a kept value read back from the display is worth. A small stand-in
// display plays whole runs through them: closed, killed, started again.
#include "platform/display_memory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::DisplaySize;
using Kept = std::optional<DisplaySize>;

const DisplaySize k1920{1920, 1080};
const DisplaySize k1600{1600, 900};
const DisplaySize k1024{1024, 768};

TEST(DisplayMemory, EachChangeKeepsOrForgetsAsItShould) {
  struct Case {
    const char* what;
    Kept kept;
    DisplaySize now, wanted;
    Kept keep;
    bool forget;
  };
  const Case cases[] = {
      {"the first change keeps the size before",
       {},
       k1920,
       k1600,
       k1920,
       false},
      {"no change: nothing kept", {}, k1600, k1600, {}, false},
      {"back at the kept size: forgotten", k1920, k1600, k1920, {}, true},
      {"already back (changed by hand): forgotten",
       k1920,
       k1920,
       k1920,
       {},
       true},
      {"a later change keeps the first size", k1920, k1024, k1600, {}, false},
      {"a start after a crash, already at its size",
       k1920,
       k1600,
       k1600,
       {},
       false},
  };
  for (const auto& c : cases) {
    const auto step = platform::kept_size_step(c.kept, c.now, c.wanted);
    EXPECT_EQ(step.keep, c.keep) << c.what;
    EXPECT_EQ(step.forget, c.forget) << c.what;
  }
  EXPECT_EQ(platform::size_to_record({}, k1600), k1600);
  EXPECT_EQ(platform::size_to_record(k1920, k1600), k1920);
}

TEST(DisplayMemory, AKeptValueIsTwoSixteenBitSizes) {
  struct Case {
    std::vector<long> values;
    Kept expected;
  };
  const Case cases[] = {
      {{1920, 1080}, k1920},
      {{65535, 1}, DisplaySize{65535, 1}},
      {{}, {}},
      {{1920}, {}},
      {{1920, 1080, 60}, {}},
      {{0, 1080}, {}},
      {{1920, -1}, {}},
      {{65536, 1080}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::kept_size_from_values(c.values.data(), c.values.size()),
              c.expected)
        << c.values.size() << " values";
  EXPECT_EQ(platform::kept_size_from_values(nullptr, 2), std::nullopt);
}

// A display that lists every size, with the program's requests applied as
// the X11 backend applies them.
struct StandInDisplay {
  DisplaySize size;
  Kept kept;

  void Request(DisplaySize wanted) {
    const auto step = platform::kept_size_step(kept, size, wanted);
    if (step.keep) kept = step.keep;
    size = wanted;
    if (step.forget) kept.reset();
  }
  // One run of the program: it records, asks for 1600 x 900, and asks for
  // what it recorded when it closes (not when it is killed).
  void Run(bool closed) {
    const DisplaySize recorded = platform::size_to_record(kept, size);
    Request(k1600);
    if (closed) Request(recorded);
  }
};

TEST(DisplayMemory, RunsEndAtTheSizeBeforeTheFirstChange) {
  struct Case {
    const char* what;
    DisplaySize start;
    std::vector<bool> runs;  // closed (true) or killed (false), in order
    DisplaySize end;
  };
  const Case cases[] = {
      {"closed", k1920, {true}, k1920},
      {"killed, then closed", k1920, {false, true}, k1920},
      {"killed twice, then closed", k1920, {false, false, true}, k1920},
      {"closed twice", k1920, {true, true}, k1920},
      {"started on 1600 x 900", k1600, {true}, k1600},
      {"killed on 1600 x 900, then closed", k1600, {false, true}, k1600},
  };
  for (const auto& c : cases) {
    StandInDisplay display{c.start, {}};
    for (const bool closed : c.runs) display.Run(closed);
    EXPECT_EQ(display.size, c.end) << c.what;
    EXPECT_EQ(display.kept, std::nullopt) << c.what;
  }
}

}  // namespace
