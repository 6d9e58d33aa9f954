// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit switch: a click on its picture closes or opens the circuit.
// Each position is a fixed set of pictures copied from the hidden store and
// fixed needle places; nothing is computed. A needle image takes the size
// of the picture it is given, so its place and size change together.
#include "bench/switch.h"

#include <array>

#include "bench/bench_state.h"

namespace {

using F = TmainForm;

struct NeedlePlace {
  TImage* F::*needle;
  TImage* F::*picture;  // the store image whose picture the needle shows
  int left;
  int top;
};

struct SwitchPosition {
  TImage* F::*switch_picture;
  std::array<NeedlePlace, 4> needles;  // V, A, A1, A2, applied in this order
};

constexpr SwitchPosition kOpen = {&F::Img_kl1,
                                  {{{&F::Img_str_V, &F::Img_V0, 571, 139},
                                    {&F::Img_str_A, &F::Img_A0, 829, 323},
                                    {&F::Img_str_A1, &F::Img_A0, 316, 203},
                                    {&F::Img_str_A2, &F::Img_A0, 316, 483}}}};

// V at 5 V, A at 2 A, A1 at 1,6 A, A2 at 0,4 A.
constexpr SwitchPosition kClosed = {&F::Img_kl2,
                                    {{{&F::Img_str_V, &F::Img_V1, 650, 119},
                                      {&F::Img_str_A, &F::Img_A3, 920, 326},
                                      {&F::Img_str_A1, &F::Img_A1, 390, 180},
                                      {&F::Img_str_A2, &F::Img_A2, 340, 461}}}};

}  // namespace

void show_switch_position(TmainForm& f, bool closed) {
  const SwitchPosition& position = closed ? kClosed : kOpen;
  f.Img_klch->CopyPictureFrom(*(f.*position.switch_picture));
  f.Img_klch->SetAccessibleChecked(closed);  // a screen reader's "checked"
  for (const NeedlePlace& place : position.needles) {
    TImage& needle = *(f.*place.needle);
    needle.CopyPictureFrom(*(f.*place.picture));
    needle.SetLeft(place.left);
    needle.SetTop(place.top);
  }
}

void TmainForm::Img_klchClick(TObject*) { vkl(); }

// Toggles the switch; any non-zero switch_on counts as closed.
void TmainForm::vkl() {
  if (switch_on == 0) {
    switch_on = 1;
    show_switch_position(*this, true);
    Lbl_rez->Show();
  } else {
    switch_on = 0;
    show_switch_position(*this, false);
    Lbl_rez->Hide();
  }
}
