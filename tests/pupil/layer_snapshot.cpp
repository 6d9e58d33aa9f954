// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's piece of the random pupil's snapshot; see the header. A
// picture is named by the store image whose decoded pixels it has.
#include "tests/pupil/layer_snapshot.h"

#include <algorithm>
#include <cstdio>

#include "bench/bench_state.h"

namespace {

using bench_rules::kFields;
using bench_rules::kMeters;

// Compares the decoded size and pixels, so two separate copies of one picture match. If either
// image is missing, the pointer comparison is true only when both are.
bool same_pixels(const TPicture& a, const TPicture& b) {
  const DecodedImage* x = a.Image();
  const DecodedImage* y = b.Image();
  if (!x || !y) return x == y;
  return x->width == y->width && x->height == y->height && x->argb == y->argb;
}

// The name must exist in the window, since the result is dereferenced unchecked. A control of
// another type makes the reference cast throw std::bad_cast.
TImage& image(TmainForm& f, const char* name) {
  return dynamic_cast<TImage&>(*find_control(f, name));
}

// Which of the named store images the image shows; "" for none of them.
template <typename Names>
std::string shows(TmainForm& f, const TImage& shown, const Names& store) {
  // The first match wins, so the order of the names decides between store images with equal
  // pixels.
  for (const char* name : store)
    if (same_pixels(shown.Picture(), image(f, name).Picture())) return name;
  return "";
}

// A colour outside the three named ones comes out as hex, so 128 gives "0x000080" and a failure
// can show the actual value.
std::string color_name(TColor c) {
  if (c == clBlack) return bench_rules::kBlack;
  if (c == clGreen) return bench_rules::kGreen;
  if (c == clRed) return bench_rules::kRed;
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%06X", static_cast<unsigned>(c));
  return hex;
}

}  // namespace

// Searches depth first and tests a child before its own children. The parent itself is never
// tested.
TControl* find_control(TWinControl& parent, const std::string& name) {
  for (const auto& child : parent.Controls()) {
    if (child->Name() == name) return child.get();
    if (auto* inner = dynamic_cast<TWinControl*>(child.get()))
      if (TControl* found = find_control(*inner, name)) return found;
  }
  return nullptr;
}

bench_rules::Snapshot layer_snapshot(TmainForm& f) {
  bench_rules::Snapshot s;
  s.showing = f.Showing();
  s.frame_widths = {f.GB0->Width(), f.GB1->Width(), f.GB2->Width(),
                    f.GB3->Width()};
  // The switch and the flags come from state outside the form, not from its controls.
  s.switch_position = switch_on;
  s.switch_shows = shows(f, *f.Img_klch, std::array{"Img_kl1", "Img_kl2"});
  std::array<std::int32_t, bench_rules::kTableCount> flags{};
  // table_ok must have no more than kTableCount entries, or the copy would run past the array; any
  // left over stay 0.
  std::copy(std::begin(table_ok), std::end(table_ok), flags.begin());
  s.flags = flags;
  // Fields, and needles below, are stored by their index in the rules' tables, which readers of
  // the snapshot rely on.
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const TControl& field = *find_control(f, kFields[i].name);
    s.fields[i] = {field.Text(), color_name(field.Font().color),
                   field.AccessibleDescription()};
  }
  std::array<std::string, 4> needle_shows;
  for (std::size_t i = 0; i < kMeters.size(); ++i) {
    const TImage& needle = image(f, kMeters[i].needle);
    s.needles[i] = {needle.Left(), needle.Top(), needle.Width(),
                    needle.Height()};
    // Stays "" when the needle shows neither of its own two pictures, even if it shows another
    // meter's.
    needle_shows[i] =
        shows(f, needle, std::array{kMeters[i].at_zero, kMeters[i].on_reading});
    s.meter_words[i] = image(f, kMeters[i].dial).AccessibleDescription();
  }
  s.needle_shows = needle_shows;
  s.prompt = f.Lbl_rez->Visible();
  s.ready = f.Lbl_gotov->Visible();
  for (const char* name : bench_rules::kPictureStore)
    if (find_control(f, name)->Visible()) s.store_shown.push_back(name);
  return s;
}
