// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions about the program's own change to the display: the
// primary screen and its size in a layout of several outputs, which mode
// of a size an output takes and which it gets back, what a request undoes,
// keeps or forgets, and what a record read back from the display is
// worth. The whole runs on a real display are tests/x11's.
#include "platform/display_memory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/display_keeping.h"

namespace {

using platform::CrtcSetting;
using platform::DisplayLayout;
using platform::DisplaySize;
using platform::KeptChange;
using platform::KeptStep;
using platform::ListedMode;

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
  EXPECT_EQ(platform::primary_output(two_outputs(k1600, 12)), 12u);
  EXPECT_EQ(platform::primary_output(none_named), 11u);
  EXPECT_EQ(platform::primary_output(all_off), std::nullopt);
  // Named primary but switched off: the first output that is on.
  DisplayLayout primary_off = two_outputs(k1600, 12);
  primary_off.crtcs[1] = CrtcSetting{.crtc = 2};
  EXPECT_EQ(platform::primary_output(primary_off), 11u);
  EXPECT_EQ(platform::crtc_showing(primary_off, 12), nullptr);
  EXPECT_EQ(platform::crtc_showing(primary_off, 11), &primary_off.crtcs[0]);
}

TEST(DisplayLayout, WhatIsBesideOrBelowTheChangedOutputStaysSo) {
  // Output 11 at the left; 12 beside it, 13 below it, 14 a mirror of it.
  const DisplayLayout desk{
      .primary = 11,
      .crtcs = {crtc(1, 11, k1920, 0), crtc(2, 12, k1920, 1920),
                crtc(3, 13, k1920, 0), crtc(4, 14, k1920, 0),
                CrtcSetting{.crtc = 5}}};
  DisplayLayout below = desk;
  below.crtcs[2].y = 1080;
  struct Case {
    const char* what;
    DisplaySize to;
    std::vector<std::pair<long, long>> places;  // CRTCs 1 to 4
  };
  const Case cases[] = {
      {"shrunk to 1600 x 900", k1600, {{0, 0}, {1600, 0}, {0, 900}, {0, 0}}},
      {"grown back", k1920, {{0, 0}, {1920, 0}, {0, 1080}, {0, 0}}},
      {"to 1280 x 1024", k1280, {{0, 0}, {1280, 0}, {0, 1024}, {0, 0}}},
  };
  for (const auto& c : cases) {
    const DisplayLayout changed =
        platform::with_crtc_mode(below, 1, mode_id(c.to), c.to);
    EXPECT_EQ(changed.crtcs[0].mode_size, c.to) << c.what;
    EXPECT_EQ(changed.crtcs[1].mode_size, k1920) << c.what;
    for (std::size_t i = 0; i < c.places.size(); ++i)
      EXPECT_EQ(std::pair(changed.crtcs[i].x, changed.crtcs[i].y), c.places[i])
          << c.what << ", CRTC " << i + 1;
  }
  // Turned on its side, its extent is what counts.
  DisplayLayout turned = desk;
  turned.crtcs[0].rotation = platform::kRotate90;
  turned.crtcs[1].x = 1080;
  const DisplayLayout changed =
      platform::with_crtc_mode(turned, 1, mode_id(k1600), k1600);
  EXPECT_EQ(changed.crtcs[1].x, 900);
  EXPECT_EQ(platform::with_crtc_mode(desk, 5, 1, k1600), desk)
      << "a CRTC that is off is not turned on";
}

// Modes as the dummy driver and `xrandr --newmode` list them, in that
// order: 1600 x 900 at 59.95 Hz first, then 60, 75 and 50 Hz.
const ListedMode m1600_5995{1, k1600, 59946};
const ListedMode m1600_60{2, k1600, 60000};
const ListedMode m1600_75{3, k1600, 74997};
const ListedMode m1600_50{4, k1600, 49967};
const ListedMode m1920_60{5, k1920, 59963};
const ListedMode m1920_75{6, k1920, 75000};

TEST(ModeChoice, TheRateNowThenSixtyHertzThenTheNearest) {
  const std::vector<ListedMode> all{m1600_5995, m1600_60, m1600_75,
                                    m1600_50,   m1920_60, m1920_75};
  struct Case {
    const char* what;
    std::vector<ListedMode> listed;
    std::uint32_t now;
    std::optional<ListedMode> chosen;
  };
  const Case cases[] = {
      {"75 Hz now: 75 Hz", all, 75000, m1600_75},
      {"50 Hz now, to the hundredth", all, 49970, m1600_50},
      {"59.96 Hz now, none listed: 60 Hz, not the first listed", all, 59963,
       m1600_60},
      {"rate unknown: 60 Hz", all, 0, m1600_60},
      {"no 60 Hz: the nearest to it",
       {m1600_75, m1600_5995, m1600_50},
       85000,
       m1600_5995},
      {"tie: the first listed",
       {m1600_75, m1600_5995, ListedMode{9, k1600, 59946}},
       70000,
       m1600_5995},
      {"no mode of that size", {m1920_60, m1920_75}, 60000, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::choose_mode(c.listed, k1600, c.now), c.chosen)
        << c.what;

  // Put back: the very mode while it is listed, else the same choice.
  EXPECT_EQ(platform::mode_to_put_back(all, m1920_75), m1920_75);
  EXPECT_EQ(platform::mode_to_put_back(all, ListedMode{42, k1920, 75000}),
            m1920_75)
      << "deleted and added again under another id";
  EXPECT_EQ(platform::mode_to_put_back(all, ListedMode{1, k1920, 60000}),
            m1920_60)
      << "its id now names a mode of another size";
  EXPECT_EQ(platform::mode_to_put_back({m1600_60}, m1920_60), std::nullopt);
}

TEST(DisplayMemory, ARequestUndoesOnlyWhatStillStands) {
  // Output 11 was at 1920 x 1080 / 75 Hz; the program set 1600 x 900.
  const KeptChange kept{11, m1920_75, m1600_75};
  struct Case {
    const char* what;
    std::optional<unsigned long> mode_now;  // output 11's
    bool still_primary;
    DisplaySize wanted;
    KeptStep step;
  };
  const KeptStep undone{.undo = true, .forget = true, .answered = true};
  const KeptStep over{.forget = true, .answered = true};
  const Case cases[] = {
      {"the close: undone", m1600_75.id, true, k1920, undone},
      {"the close, the primary moved to the projector since: still undone on "
       "output 11",
       m1600_75.id, false, k1920, undone},
      {"the close, output 11 set to another mode since: left", m1600_60.id,
       true, k1920, over},
      {"the close, output 11 switched off since: left", std::nullopt, false,
       k1920, over},
      {"a start after a kill, at the size set: kept for the close", m1600_75.id,
       true, k1600, KeptStep{.answered = true}},
      {"a start after a kill, the primary moved since: undone, then a new "
       "request",
       m1600_75.id, false, k1600, KeptStep{.undo = true, .forget = true}},
      {"a start after a kill and 1280 x 1024 by hand: forgotten, a new "
       "request",
       7ul, true, k1600, KeptStep{.forget = true}},
      {"another size asked: undone, then a new request", m1600_75.id, true,
       k1280, KeptStep{.undo = true, .forget = true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::kept_step(kept, c.mode_now, c.still_primary, c.wanted),
              c.step)
        << c.what;

  // With nothing kept.
  EXPECT_TRUE(platform::change_needed(k1920, k1600, std::nullopt));
  EXPECT_FALSE(platform::change_needed(k1600, k1600, std::nullopt))
      << "at that size already, whatever its rate";
  EXPECT_FALSE(platform::change_needed(k1280, k1600, k1600))
      << "asking back the size found at the start, changed by others since";
  EXPECT_FALSE(platform::change_needed(std::nullopt, k1600, std::nullopt))
      << "every output off";
  EXPECT_EQ(platform::size_to_record({}, k1600), k1600);
  EXPECT_EQ(platform::size_to_record(k1920, k1600), k1920);
}

TEST(DisplayMemory, AKeptRecordReadsBackAsWrittenAndNothingElse) {
  const KeptChange kept{0x1FFFFFFF, m1920_75, ListedMode{7, {65535, 1080}, 0}};
  const std::vector<long> values = platform::kept_change_values(kept);
  EXPECT_EQ(platform::kept_change_from_values(values.data(), values.size()),
            kept);
  EXPECT_EQ(platform::kept_change_from_values(nullptr, values.size()),
            std::nullopt);
  struct Case {
    const char* what;
    std::size_t at;  // the value changed, or the count when `cut`
    long value;
    bool cut;
  };
  // Values: version, output, then id, width, height, millihertz of the mode
  // before (from 2) and of the mode set (from 6).
  const Case cases[] = {
      {"an older build's two values", 2, 0, true},
      {"cut short", values.size() - 1, 0, true},
      {"a value too many", values.size() + 1, 0, true},
      {"another version", 0, 2, false},
      {"no output", 1, 0, false},
      {"an id beyond X's 29 bits", 6, 0x20000000, false},
      {"a width of 0", 3, 0, false},
      {"a height beyond 16 bits", 8, 65536, false},
      {"a negative rate", 5, -1, false},
      {"the same size before and set", 7, 1920, false},
  };
  for (const auto& c : cases) {
    std::vector<long> changed = values;
    if (c.cut)
      changed.resize(c.at);
    else
      changed[c.at] = c.value;
    EXPECT_EQ(platform::kept_change_from_values(changed.data(), changed.size()),
              std::nullopt)
        << c.what;
  }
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

// Windows keeps the whole layout before its change (display_keeping.h).
using platform::KeptLayout;
using Kept = std::optional<KeptLayout>;

TEST(DisplayKeeping, EachRequestKeepsRestoresForgetsOrDrops) {
  struct Case {
    const char* what;
    Kept kept;
    DisplayLayout now;
    DisplaySize wanted;
    Kept keep;
    bool restore, forget, drop;
    bool change = true;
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
      {"already at the size: nothing kept, nothing changed",
       {},
       two_outputs(k1600),
       k1600,
       {},
       false,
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
      {"a start after a kill, at the size it set: the record stays",
       kept_1920,
       two_outputs(k1600),
       k1600,
       {},
       false,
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
    EXPECT_EQ(step.change, c.change) << c.what;
  }
}

// A display keeper in memory that counts what the flow asks of it.
class MemoryKeeper final : public platform::DisplayKeeper {
 public:
  explicit MemoryKeeper(DisplayLayout now) : now_(std::move(now)) {}
  std::optional<DisplayLayout> read_layout() override { return now_; }
  std::optional<KeptLayout> read_kept(const DisplayLayout&) override {
    return kept_;
  }
  void write_kept(const KeptLayout& kept) override { kept_ = kept; }
  void forget_kept() override { kept_.reset(); }
  std::optional<DisplayLayout> with_primary_size(const DisplayLayout&,
                                                 DisplaySize wanted) override {
    return two_outputs(wanted);
  }
  bool apply(const DisplayLayout&, const DisplayLayout& target) override {
    ++applied;
    now_ = target;
    return true;
  }
  int applied = 0;
  Kept kept_;

 private:
  DisplayLayout now_;
};

// The program's two requests, at its start and at its close: on a display
// already at 1600 × 900 neither asks the system for anything, and no
// record is written; from 1920 × 1080 both change it and the record comes
// and goes.
TEST(DisplayKeeping, ADisplayAlreadyAtTheSizeIsNotChanged) {
  struct Case {
    DisplaySize start;
    int applied;
  };
  for (const Case& c : {Case{k1600, 0}, Case{k1920, 2}}) {
    MemoryKeeper keeper(two_outputs(c.start));
    EXPECT_EQ(platform::change_primary_size(keeper, k1600),
              platform::DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(keeper.kept_.has_value(), c.start != k1600);
    EXPECT_EQ(platform::change_primary_size(keeper, c.start),
              platform::DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(keeper.applied, c.applied) << c.start.first;
    EXPECT_FALSE(keeper.kept_) << c.start.first;
  }
}

}  // namespace
