// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the bench cases on every backend: the window opened on the
// task page, a record of every bench control's state for before/after
// comparisons, and typing into a field as a pupil does. OnBench adds these
// to a window fixture; BenchTest is it on the shared one.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "bench/bench_state.h"
#include "platform/picture.h"
#include "tests/driver/window_fixture.h"

// What the pupil could see of one control, and the picture it holds.
struct ControlState {
  std::string name;
  int left, top, width, height;
  bool visible;
  std::string text;
  TColor font_color;
  const DecodedImage* picture;  // shared pixels: identity of the picture
  bool operator==(const ControlState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ControlState& s) {
  return os << s.name << " (" << s.left << "," << s.top << " " << s.width << "x"
            << s.height << ")" << (s.visible ? " shown" : " hidden")
            << " text '" << s.text << "' colour " << std::hex << s.font_color
            << std::dec << " picture " << s.picture;
}

struct BenchState {
  std::vector<ControlState> controls;
  std::int32_t switch_position;
  std::vector<std::int32_t> flags;
  bool operator==(const BenchState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const BenchState& s) {
  os << "switch_on " << s.switch_position << ", table_ok";
  for (auto f : s.flags) os << " " << f;
  for (const auto& c : s.controls) os << "\n  " << c;
  return os;
}

template <class Base>
class OnBench : public Base {
 protected:
  // Opens the window and presses "задание", as the pupil does.
  void StartOnBench() {
    this->Start();
    this->Click(this->form().Btn_exp1);
    ASSERT_EQ(this->form().GB2->Width(), page_width);
  }

  BenchState Bench() {
    BenchState s{{}, switch_on, {std::begin(table_ok), std::end(table_ok)}};
    for (const auto& c : this->form().GB2->Controls()) {
      const auto* image = dynamic_cast<const TImage*>(c.get());
      s.controls.push_back({c->Name(), c->Left(), c->Top(), c->Width(),
                            c->Height(), c->Visible(), c->Text(),
                            c->Font().color,
                            image ? image->Picture().Image() : nullptr});
    }
    return s;
  }

  // Types into a field as the pupil does: a click into it, then the keys.
  void TypeInto(TEdit* field, const std::string& text) {
    this->Click(field);
    this->Type(text);
  }
};

using BenchTest = OnBench<WindowTest>;
