// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions about the display as it was before the program first
// changed it: the primary screen's size in a layout of several outputs,
// what a request keeps, puts back, forgets or drops as stale, and what a
// record read back from the display is worth. A small stand-in display
// with a projector beside the primary screen plays whole runs through
// them: closed, killed, changed by hand, started again.
#include "platform/display_memory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::CrtcSetting;
using platform::DisplayLayout;
using platform::DisplaySize;
using platform::KeptLayout;
using Kept = std::optional<KeptLayout>;

const DisplaySize k1920{1920, 1080};
const DisplaySize k1600{1600, 900};
const DisplaySize k1280{1280, 1024};

// Mode ids of the stand-in display: one per size.
unsigned long mode_id(DisplaySize size) { return size.first; }

CrtcSetting crtc(unsigned long id, unsigned long output, DisplaySize size,
                 long x, unsigned rotation = platform::kRotate0) {
  return {.crtc = id,
          .mode = mode_id(size),
          .mode_size = size,
          .x = x,
          .rotation = rotation,
          .outputs = {output}};
}

// Output 11 on CRTC 1 at the left, output 12 (a projector, 1920 x 1080) on
// CRTC 2 to its right, CRTC 3 off; `primary` names one of the outputs.
DisplayLayout two_outputs(DisplaySize left, unsigned long primary = 11) {
  DisplayLayout layout{.screen_mm = {1016, 286},
                       .primary = primary,
                       .crtcs = {crtc(1, 11, left, 0), crtc(2, 12, k1920, 1920),
                                 CrtcSetting{.crtc = 3}}};
  layout.screen = platform::screen_needed(layout);
  return layout;
}

TEST(DisplayLayout, ThePrimaryScreenIsItsOutputsNotTheWholeScreen) {
  struct Case {
    const char* what;
    DisplayLayout layout;
    std::optional<DisplaySize> primary;
    DisplaySize needed;
  };
  DisplayLayout turned = two_outputs(k1600);
  turned.crtcs[0].rotation = platform::kRotate90;
  DisplayLayout none_named = two_outputs(k1600, 0);
  DisplayLayout all_off{.screen = k1920, .crtcs = {CrtcSetting{.crtc = 3}}};
  const Case cases[] = {
      {"the left output named", two_outputs(k1600), k1600, {3840, 1080}},
      {"the projector named", two_outputs(k1600, 12), k1920, {3840, 1080}},
      {"none named: the first that is on", none_named, k1600, {3840, 1080}},
      {"turned on its side", turned, DisplaySize{900, 1600}, {3840, 1600}},
      {"no outputs named at all (RandR 1.0)", DisplayLayout{.screen = k1280},
       k1280, k1280},
      {"every CRTC off", all_off, std::nullopt, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::primary_size(c.layout), c.primary) << c.what;
    EXPECT_EQ(platform::screen_needed(c.layout), c.needed) << c.what;
  }
}

TEST(DisplayLayout, DisplaysAtThePrimarysEdgesMoveWithIt) {
  // The primary back from 1600 x 900 to 1920 x 1080 (`after` as the system
  // left it, the others where they were); where each other display ends.
  struct Case {
    const char* what;
    CrtcSetting other;  // before, beside the 1600 x 900 primary
    long x, y;          // its place wanted after
  };
  const auto at = [](long x, long y) {
    CrtcSetting c = crtc(2, 12, k1920, x);
    c.y = y;
    return c;
  };
  const Case cases[] = {
      {"switched on at the right edge", at(1600, 0), 1920, 0},
      {"at the right edge, lower down", at(1600, 300), 1920, 300},
      {"at the bottom edge", at(0, 900), 0, 1080},
      {"at the bottom-right corner", at(1600, 900), 1920, 1080},
      {"at the left: the primary's left edge stays", at(-1920, 0), -1920, 0},
      {"with a gap: not beside the primary", at(2000, 0), 2000, 0},
  };
  for (const auto& c : cases) {
    DisplayLayout before{.primary = 11,
                         .crtcs = {crtc(1, 11, k1600, 0), c.other}};
    DisplayLayout after = before;
    after.crtcs[0] = crtc(1, 11, k1920, 0);
    const DisplayLayout moved =
        platform::with_neighbours_at_primary_edges(before, after);
    EXPECT_EQ(moved.crtcs[0], after.crtcs[0]) << c.what;
    EXPECT_EQ(moved.crtcs[1].x, c.x) << c.what;
    EXPECT_EQ(moved.crtcs[1].y, c.y) << c.what;
    EXPECT_EQ(moved.screen, platform::screen_needed(moved)) << c.what;
  }
  // A display the primary itself did not change is left alone, and so is a
  // layout whose primary is another display now.
  const DisplayLayout same = two_outputs(k1920);
  EXPECT_EQ(platform::with_neighbours_at_primary_edges(same, same), same);
  EXPECT_EQ(platform::with_neighbours_at_primary_edges(two_outputs(k1600, 12),
                                                       two_outputs(k1920, 11)),
            two_outputs(k1920, 11));
}

TEST(DisplayMemory, EachRequestKeepsRestoresForgetsOrDrops) {
  struct Case {
    const char* what;
    Kept kept;
    DisplayLayout now;
    DisplaySize wanted;
    Kept keep;
    bool restore, forget, drop;
  };
  const KeptLayout kept_1920{two_outputs(k1920), k1600};
  const Case cases[] = {
      {"the first change keeps the layout before",
       {},
       two_outputs(k1920),
       k1600,
       kept_1920,
       false,
       false,
       false},
      {"no change: nothing kept",
       {},
       two_outputs(k1600),
       k1600,
       {},
       false,
       false,
       false},
      {"back to the size before: the whole layout back, then forgotten",
       kept_1920,
       two_outputs(k1600),
       k1920,
       {},
       true,
       true,
       false},
      {"a later change keeps the first layout, with its own size", kept_1920,
       two_outputs(k1600), k1280, KeptLayout{two_outputs(k1920), k1280}, false,
       false, false},
      {"a start after a kill, at the size it set",
       kept_1920,
       two_outputs(k1600),
       k1600,
       {},
       false,
       false,
       false},
      {"changed by hand since: dropped, not put back",
       kept_1920,
       two_outputs(k1280),
       k1920,
       {},
       false,
       false,
       true},
      {"changed back by hand: dropped",
       kept_1920,
       two_outputs(k1920),
       k1920,
       {},
       false,
       false,
       true},
      {"the projector made primary since: dropped",
       kept_1920,
       two_outputs(k1600, 12),
       k1600,
       {},
       false,
       false,
       true},
  };
  for (const auto& c : cases) {
    const auto step = platform::layout_step(c.kept, c.now, c.wanted);
    EXPECT_EQ(step.keep, c.keep) << c.what;
    EXPECT_EQ(step.restore, c.restore) << c.what;
    EXPECT_EQ(step.forget, c.forget) << c.what;
    EXPECT_EQ(step.drop, c.drop) << c.what;
  }
  EXPECT_EQ(platform::size_to_record({}, k1600), k1600);
  EXPECT_EQ(platform::size_to_record(k1920, k1600), k1920);
}

TEST(DisplayMemory, AKeptRecordReadsBackAsWrittenAndNothingElse) {
  DisplayLayout turned = two_outputs(k1920, 12);
  turned.crtcs[1].rotation = platform::kRotate270 | 16;  // reflected in X
  turned.crtcs[1].x = -40;
  const KeptLayout kept{turned, k1600};
  const std::vector<long> values = platform::kept_layout_values(kept);
  EXPECT_EQ(platform::kept_layout_from_values(values.data(), values.size()),
            kept);
  EXPECT_EQ(platform::kept_layout_from_values(nullptr, values.size()),
            std::nullopt);

  struct Case {
    const char* what;
    std::size_t at;  // the value changed, or the count when `cut`
    long value;
    bool cut;
  };
  // Values: version, set size, screen size and millimetres, primary, CRTC
  // count, then CRTC 1 from index 9: id, mode, its size, x, y, rotation,
  // output count, output.
  const Case cases[] = {
      {"an older build's two values", 2, 0, true},
      {"cut short", values.size() - 1, 0, true},
      {"another version", 0, 1, false},
      {"a set size of 0", 1, 0, false},
      {"a screen wider than 16 bits", 3, 65536, false},
      {"more CRTCs than written", 8, 4, false},
      {"no such rotation", 15, 3, false},
      {"a CRTC on with no output", 16, 0, false},
  };
  for (const auto& c : cases) {
    std::vector<long> changed = values;
    if (c.cut)
      changed.resize(c.at);
    else
      changed[c.at] = c.value;
    EXPECT_EQ(platform::kept_layout_from_values(changed.data(), changed.size()),
              std::nullopt)
        << c.what;
  }
  std::vector<long> longer = values;
  longer.push_back(0);
  EXPECT_EQ(platform::kept_layout_from_values(longer.data(), longer.size()),
            std::nullopt)
      << "a value too many";
}

TEST(DisplayMemory, AKeptSizeIsTwoSixteenBitSizes) {
  struct Case {
    std::vector<long> values;
    std::optional<DisplaySize> expected;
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
}

// A display whose outputs list every size, with the program's requests
// applied as the X11 backend applies them, and the primary screen changed
// by hand (as `xrandr -s` does it: the projector goes off).
struct StandInDisplay {
  DisplayLayout layout;
  Kept kept;

  void Request(DisplaySize wanted) {
    const auto step = platform::layout_step(kept, layout, wanted);
    if (step.drop) kept.reset();
    if (step.keep) kept = step.keep;
    if (step.restore) {
      layout = kept->before;
    } else {
      CrtcSetting& primary =
          const_cast<CrtcSetting&>(*platform::primary_crtc(layout));
      primary.mode = mode_id(wanted);
      primary.mode_size = wanted;
      layout.screen = platform::screen_needed(layout);
    }
    if (step.forget) kept.reset();
  }
  void ChangeByHand(DisplaySize size) {
    layout =
        DisplayLayout{.screen = size,
                      .primary = 11,
                      .crtcs = {crtc(1, 11, size, 0), CrtcSetting{.crtc = 2},
                                CrtcSetting{.crtc = 3}}};
  }
  // One run of the program: it records, asks for 1600 x 900, and asks for
  // what it recorded when it closes (not when it is killed). A kept layout
  // that no longer holds is dropped when the start reads it.
  void Run(bool closed) {
    if (kept &&
        !platform::kept_layout_holds(*kept, platform::primary_size(layout)))
      kept.reset();
    const DisplaySize recorded = platform::size_to_record(
        kept ? platform::primary_size(kept->before) : std::nullopt,
        *platform::primary_size(layout));
    Request(k1600);
    if (closed) Request(recorded);
  }
};

TEST(DisplayMemory, RunsEndWithTheLayoutBeforeTheFirstChange) {
  // C: a run closed, K: a run killed, H: 1280 x 1024 set by hand.
  struct Case {
    const char* runs;
    DisplayLayout start, end;
  };
  StandInDisplay by_hand;
  by_hand.ChangeByHand(k1280);
  const Case cases[] = {
      {"C", two_outputs(k1920), two_outputs(k1920)},
      {"KC", two_outputs(k1920), two_outputs(k1920)},
      {"KKC", two_outputs(k1920), two_outputs(k1920)},
      {"CC", two_outputs(k1920), two_outputs(k1920)},
      {"C", two_outputs(k1920, 12), two_outputs(k1920, 12)},
      {"C", two_outputs(k1600), two_outputs(k1600)},
      {"KC", two_outputs(k1600), two_outputs(k1600)},
      {"KHC", two_outputs(k1920), by_hand.layout},
      {"KHKC", two_outputs(k1920), by_hand.layout},
  };
  for (const auto& c : cases) {
    StandInDisplay display{c.start, {}};
    for (const char* run = c.runs; *run; ++run) {
      if (*run == 'H')
        display.ChangeByHand(k1280);
      else
        display.Run(*run == 'C');
    }
    const std::string what = std::string(c.runs) + " from " +
                             std::to_string(c.start.crtcs[0].mode_size.first) +
                             ", primary " + std::to_string(c.start.primary);
    EXPECT_EQ(display.layout, c.end) << what;
    EXPECT_EQ(display.kept, std::nullopt) << what;
  }
}

}  // namespace
