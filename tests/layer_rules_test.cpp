// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every backend asks the layer for, each as a table: the typing
// limit and the paste cut (counted in characters, a character outside the
// Basic Multilingual Plane once, never cut in half), how presses count as
// clicks, which character a key types, and a frame made while the window
// shows getting its content. No
// toolkit: the controls run on the layer's null backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/lifecycle.h"
#include "platform/click_rule.h"
#include "platform/forms.h"
#include "platform/std_controls.h"
#include "platform/typed_key.h"
#include "platform/typing_limit.h"

namespace {

TEST(TypingLimit, CountsAndCutsWholeCharacters) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, 4 bytes, 2 units
  struct Case {
    const char* what;
    std::string pasted;
    int room;
    std::string expected;
  };
  const Case cases[] = {
      {"fits whole", "1,25", 5, "1,25"},
      {"cut to the room", "1,2345", 4, "1,23"},
      {"Cyrillic counts once per letter", "ошибка", 3, "оши"},
      {"an emoji counts once", emoji + emoji + "12", 3, emoji + emoji + "1"},
      {"never half an emoji", "1" + emoji, 1, "1"},
      {"only the first line", "12\r\n34", 5, "12"},
      {"a lone LF ends it too", "1\n2", 5, "1"},
      {"no room, nothing", "9", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::fitting_paste(c.pasted, c.room), c.expected) << c.what;
  }
  // The same cuts in UTF-16, as Qt and the page hold their fields' text.
  EXPECT_EQ(platform::fitting_paste(u"\U0001F600\U0001F60012", 3),
            u"\U0001F600\U0001F6001");
  EXPECT_EQ(platform::fitting_paste(u"1\U0001F600", 1), u"1");
  EXPECT_EQ(platform::fitting_paste(u"ошибка\r\n", 9), u"ошибка");
  EXPECT_EQ(platform::character_count(emoji + "ab"), 3);
  EXPECT_EQ(platform::character_count(u"\U0001F600ab"), 3);
}

TEST(TypingLimit, RoomIsTheLimitLessWhatStays) {
  struct Case {
    int limit, text, selected, room;
  };
  const Case cases[] = {
      {5, 0, 0, 5}, {5, 5, 0, 0}, {5, 5, 5, 5},
      {5, 4, 1, 2}, {5, 7, 0, 0},  // text set by the program may be longer
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::typing_room(c.limit, c.text, c.selected), c.room)
        << c.limit << " " << c.text << " " << c.selected;
  EXPECT_EQ(platform::typing_room(0, 100, 0), platform::kNoLimit);
}

TEST(ClickRule, ButtonsCountEveryClickPicturesTakeADoubleClickAsOne) {
  using platform::Clickable;
  struct Case {
    Clickable kind;
    bool second_of_double;
    bool starts;
  };
  const Case cases[] = {
      {Clickable::PushButton, false, true},
      {Clickable::PushButton, true, true},
      {Clickable::SpeedButton, false, true},
      {Clickable::SpeedButton, true, true},
      {Clickable::Picture, false, true},
      {Clickable::Picture, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::press_starts_click(c.kind, c.second_of_double),
              c.starts)
        << static_cast<int>(c.kind) << " " << c.second_of_double;
}

TEST(TypedKey, EachKeyTypesWhatTheKeyPressHandlersGet) {
  using platform::KeyName;
  using platform::KeyStroke;
  struct Case {
    const char* what;
    KeyStroke key;
    char32_t typed;
  };
  const Case cases[] = {
      {"a digit", {.text = U'7'}, U'7'},
      {"a Cyrillic letter",
       {.name = KeyName::Letter, .letter = 'F', .text = U'а'},
       U'а'},
      {"Backspace", {.name = KeyName::Backspace}, 8},
      {"Ctrl+Backspace", {.name = KeyName::Backspace, .ctrl = true}, 127},
      {"Enter, even with Alt", {.name = KeyName::Enter, .alt = true}, 13},
      {"Esc", {.name = KeyName::Escape}, 27},
      {"Ctrl+V by its place, whatever the layout types",
       {.name = KeyName::Letter, .letter = 'V', .ctrl = true, .text = U'м'},
       22},
      {"Ctrl with a digit types nothing", {.ctrl = true, .text = U'1'}, 0},
      {"Alt with a letter types nothing",
       {.name = KeyName::Letter, .letter = 'A', .alt = true, .text = U'a'},
       0},
      {"Ctrl+Alt (AltGr) types nothing",
       {.name = KeyName::Letter,
        .letter = 'Q',
        .ctrl = true,
        .alt = true,
        .text = U'@'},
       0},
      {"Tab's own character is none", {.text = U'\t'}, 0},
      {"Delete's character is none", {.text = 0x7F}, 0},
      {"an arrow has no text", {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<std::uint32_t>(platform::typed_character(c.key)),
              static_cast<std::uint32_t>(c.typed))
        << c.what;
  EXPECT_EQ(platform::first_character("ошибка"), U'о');
  EXPECT_EQ(platform::first_character("\xF0\x9F\x98\x80"), U'\U0001F600');
  EXPECT_EQ(platform::first_character(""), 0u);
}

// A frame made while the window shows is placed through the same bounds
// setter as any other change, so it opens at once and a control added to
// it later gets its toolkit part too (it used to wait for ever on Linux).
TEST(LateControls, AFrameMadeWhileShowingGetsItsContent) {
  TForm form(
      FormProps{.caption = "w", .client_width = 300, .client_height = 200});
  platform::Lifecycle::show(form);
  ASSERT_TRUE(form.Showing());
  auto* frame = form.Add<TGroupBox>(
      ControlProps{.name = "GB", .width = 100, .height = 80});
  auto* label = frame->Add<TLabel>(ControlProps{.name = "L", .caption = "x"});
  EXPECT_TRUE(platform::Lifecycle::made(*frame));
  EXPECT_TRUE(platform::Lifecycle::made(*label));
  // One 0 wide waits with its content until it widens.
  auto* hidden = form.Add<TGroupBox>(ControlProps{.name = "GB0", .height = 80});
  auto* inside =
      hidden->Add<TLabel>(ControlProps{.name = "L0", .caption = "y"});
  EXPECT_FALSE(platform::Lifecycle::made(*inside));
  hidden->SetWidth(100);
  EXPECT_TRUE(platform::Lifecycle::made(*inside));
}

// Building between frames: each slice makes some of the parts not made
// yet, always the first ones in creation order, page by page, until the
// last slice says nothing is left; a page shown meanwhile has all of its
// own at once.
TEST(LateControls, HiddenPagesAreBuiltInSlicesInCreationOrder) {
  TForm form(
      FormProps{.caption = "w", .client_width = 300, .client_height = 200});
  std::vector<const TControl*> parts;  // inside the pages, in creation order
  std::vector<TGroupBox*> pages;
  for (const char* name : {"GB1", "GB2", "GB3"}) {
    pages.push_back(
        form.Add<TGroupBox>(ControlProps{.name = name, .height = 80}));
    for (int i = 0; i < 12; ++i)
      parts.push_back(pages.back()->Add<TLabel>(
          ControlProps{.name = std::string(name) + '.' + std::to_string(i),
                       .caption = "x"}));
  }
  platform::Lifecycle::show(form);
  auto made_prefix = [&] {
    std::size_t n = 0;
    while (n < parts.size() && platform::Lifecycle::made(*parts[n])) ++n;
    for (std::size_t i = n; i < parts.size(); ++i)
      if (platform::Lifecycle::made(*parts[i]) &&
          parts[i]->Parent() != pages[2])
        return std::size_t{999};  // made out of order
    return n;
  };
  ASSERT_EQ(made_prefix(), 0u);
  pages[2]->SetWidth(100);  // shown before the slices reach it
  std::vector<std::size_t> prefixes;
  int slices = 0;
  for (bool more = true; more && slices < 10; ++slices) {
    more = platform::Lifecycle::build_next(form);
    prefixes.push_back(made_prefix());
  }
  EXPECT_GT(slices, 1) << "all in one slice";
  EXPECT_LT(slices, 10) << "no end";
  EXPECT_TRUE(std::is_sorted(prefixes.begin(), prefixes.end()));
  EXPECT_EQ(prefixes.back(), parts.size());
  EXPECT_FALSE(platform::Lifecycle::build_next(form));
}

}  // namespace
