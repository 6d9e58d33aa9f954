// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the bench tests: the window opened on the task page, a record
// of every bench control's state for before/after comparisons, a grab of
// the page, and plain single-colour pictures that make a control's pixels
// easy to find in a grab.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "bench/bench_state.h"
#include "platform/picture.h"
#include "tests/support/window_fixture.h"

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

inline TPicture Solid(int width, int height, std::uint32_t argb) {
  DecodedImage image{width, height, false, {}};
  image.argb.assign(static_cast<std::size_t>(width * height), argb);
  return TPicture::FromImage(std::move(image));
}

class BenchTest : public WindowTest {
 protected:
  // Opens the window and presses "задание", as the pupil does.
  void StartOnBench() {
    Start();
    Click(form().Btn_exp1);
    ASSERT_EQ(form().GB2->Width(), page_width);
  }

  BenchState Bench() {
    BenchState s{{}, switch_on, {std::begin(table_ok), std::end(table_ok)}};
    for (const auto& c : form().GB2->Controls()) {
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
    Click(field);
    Type(text);
  }

  QImage GrabPage() {
    return widget(form().GB2)
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  static QRect Bounds(const TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
  }

  // How many pixels of the rectangle have exactly this colour.
  static int CountColor(const QImage& image, QRect rect, QRgb color) {
    int n = 0;
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
    return n;
  }
};
