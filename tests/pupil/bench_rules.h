// SPDX-License-Identifier: GPL-3.0-or-later
// The random pupil's rules, written once for every backend: a table of
// rules, each with a name, a sentence saying what must hold, and its
// judgement over a plain snapshot of the window before an event, the event
// and a snapshot after it. Each backend's test takes its snapshots its own
// way (the Qt window, the Win32 window under Wine, the page's DOM through
// the host judge, pupil_judge.cpp) and fills what it can see; a rule that
// needs a piece of the snapshot a backend cannot see is not judged there,
// and judged_rules() says which those are. Also the bench's facts the rules
// rest on: the fields with their answers and typing limits, the bar
// buttons, the page frames, the picture store and which controls show each
// meter. It includes no toolkit and no control header, and drives nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/readings.h"

namespace bench_rules {

inline constexpr int kFieldCount = 9;  // Edit1..Edit7, Edit_ca, Edit_cv
inline constexpr int kTableCount = 7;  // the first seven are the table

struct FieldFacts {
  const char* name;
  const char* answer;  // as the pupil must type it
  int typing_limit;    // characters; 0 for none
};
extern const std::array<FieldFacts, kFieldCount> kFields;
extern const std::array<const char*, 4> kFrames;      // GB0 (title)..GB3
extern const std::array<const char*, 5> kBarButtons;  // take the focus
extern const std::array<const char*, 8> kPictureStore;
inline constexpr const char* kWrongMark = "ошибка";
inline constexpr int kPageWidth = 1568;

// The controls that show one meter: its picture (whose accessible
// description is the meter's words), its needle, and the two store images
// whose pictures the needle shows at zero and on the reading.
struct MeterControls {
  const readings::Meter& meter;
  const char* dial;
  const char* needle;
  const char* at_zero;
  const char* on_reading;
};
// V, A, A1, A2: the order of the snapshot's needles and meter words.
extern const std::array<MeterControls, 4> kMeters;

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

// Colours by the names the program gives them; a colour that is none of
// the three is kept as the backend saw it.
inline constexpr const char* kBlack = "clBlack";
inline constexpr const char* kGreen = "clGreen";
inline constexpr const char* kRed = "clRed";

struct FieldState {
  std::string text;  // UTF-8
  std::string color;
  std::optional<std::string> description;  // for a screen reader
};

// What a backend shows of the window. The optional pieces are those some
// backend cannot see.
struct Snapshot {
  bool showing = false;
  // After the end: whether the page says the program has ended.
  std::optional<bool> ended_notice;
  std::array<int, 4> frame_widths{};
  // 0 open, 1 closed; anything else is reported as it is.
  int switch_position = 0;
  // The store image (kl1 or kl2) whose picture the switch shows; "" none.
  std::optional<std::string> switch_shows;
  std::optional<std::array<std::int32_t, kTableCount>> flags;  // program's
  std::array<FieldState, kFieldCount> fields;
  // "window" (the window itself, or nothing inside a shown window on a
  // toolkit that sends keys to the window then), "page" (the page around
  // the window: keys reach no control), a control's name, or what else the
  // backend found there.
  std::string focus;
  std::array<Box, 4> needles;                              // as kMeters
  std::optional<std::array<std::string, 4>> needle_shows;  // store names
  std::array<std::string, 4> meter_words;                  // as kMeters
  bool prompt = false;  // "the results" prompt (Lbl_rez)
  bool ready = false;   // "Готово" (Lbl_gotov)
  std::vector<std::string> store_shown;
};

struct Event {
  enum class Kind {
    kClick,      // a click or double click on `target`
    kKey,        // a key pressed or a character typed, to the focus
    kPaste,      // a paste key (Shift+Insert)
    kMenuPaste,  // a field's context menu, then an item or Esc
    kCloseBox,   // the system's close command for the window
    kOther,      // nothing a field may answer (a new clipboard text)
  };
  Kind kind = Kind::kOther;
  // kClick: the control under the pointer ("" none); kMenuPaste: the
  // control the menu was opened on.
  std::string target;
  bool double_click = false;
  // kKey: "Escape", "Enter", "Space", a letter key's capital ("V"), the
  // character typed, or the backend's name for another key.
  std::string key;
  bool shift = false, control = false, alt = false;
  std::string field;  // kMenuPaste: the field whose menu it was
  std::string label;  // for messages
};

// The pieces of a snapshot a rule needs beyond those every backend fills.
enum Need : unsigned {
  kNeedsNothing = 0,
  kNeedsEndedNotice = 1,
  kNeedsSwitchPicture = 2,
  kNeedsNeedlePictures = 4,
  kNeedsFlags = 8,
};

// Whether the event is one of the window's ways out, from the state
// before it; nullopt where the program may end or not (Esc with the focus
// on the page around the window: the page does not say). For a test that
// must know how long to wait for the end.
std::optional<bool> way_out(const Snapshot& before, const Event& event);

// What a backend's snapshots hold of the optional pieces.
unsigned seen_pieces(const Snapshot& s);

class Judge;
struct Rule {
  const char* name;
  const char* sentence;
  unsigned needs;
  // Whether it is judged once the window has closed (else only while open).
  bool after_closing;
  void (*judge)(Judge&);
};
extern const std::vector<Rule> kRules;

// The rules a backend whose snapshots hold `seen` judges, and those it
// cannot, each with why.
std::vector<const Rule*> judged_rules(unsigned seen);
std::vector<std::string> unjudged_rules(unsigned seen);

// Judges every rule after every event of one walk. It keeps the table's
// flags as the checks earned them (each right cell at a table check, none
// after "повторить"), for the backends that cannot read the program's.
class Judge {
 public:
  // A new window: every flag down.
  void Restart();
  // Every broken rule, one line each, named by the rule; empty when all
  // hold.
  std::vector<std::string> Broken(const Snapshot& before, const Event& event,
                                  const Snapshot& after);

  // For the rules.
  const Snapshot& before() const { return *before_; }
  const Snapshot& after() const { return *after_; }
  const Event& event() const { return *event_; }
  bool Clicked(const char* control) const;
  // A key with neither Ctrl nor Alt.
  bool Key(const char* key) const;
  bool closed() const { return after_->switch_position != 0; }
  // The flags as the program holds them, else as the checks earned them.
  std::array<std::int32_t, kTableCount> Flags() const;
  bool RightBefore(int field) const;
  void Report(const std::string& what);

 private:
  std::array<std::int32_t, kTableCount> earned_{};
  const Snapshot* before_ = nullptr;
  const Event* event_ = nullptr;
  const Snapshot* after_ = nullptr;
  const Rule* rule_ = nullptr;
  std::vector<std::string> broken_;
};

}  // namespace bench_rules
