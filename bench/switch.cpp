// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit switch: a click on its picture closes or opens the circuit.
// Each position is a fixed set of pictures copied from the hidden store and
// the needle places that bench/readings.h gives for it. A needle image
// takes the size of the picture it is given, so its place and size change
// together. Each meter's picture tells a screen reader where its needle
// now stands, as its accessible description.
#include "bench/switch.h"

#include "bench/bench_state.h"
#include "bench/meter_description.h"
#include "bench/readings.h"

namespace {

using F = TmainForm;

// A meter's picture, its needle image and the two store images whose
// pictures the needle shows: at zero with the switch open, on the reading
// with it closed.
struct Needle {
  const readings::Meter& meter;
  TImage* F::*dial;
  TImage* F::*needle;
  TImage* F::*at_zero;
  TImage* F::*on_reading;
};

// V, A, A1, A2, applied in this order.
constexpr Needle kNeedles[] = {
    {readings::kVoltmeter, &F::Image4, &F::Img_str_V, &F::Img_V0, &F::Img_V1},
    {readings::kAmmeterA, &F::Img_AV, &F::Img_str_A, &F::Img_A0, &F::Img_A3},
    {readings::kAmmeterA1, &F::Image6, &F::Img_str_A1, &F::Img_A0, &F::Img_A1},
    {readings::kAmmeterA2, &F::Image7, &F::Img_str_A2, &F::Img_A0, &F::Img_A2}};

}  // namespace

void show_switch_position(TmainForm& f, bool closed) {
  f.Img_klch->CopyPictureFrom(*(closed ? f.Img_kl2 : f.Img_kl1));
  f.Img_klch->SetAccessibleChecked(closed);  // a screen reader's "checked"
  for (const Needle& n : kNeedles) {
    TImage& needle = *(f.*n.needle);
    needle.CopyPictureFrom(*(f.*(closed ? n.on_reading : n.at_zero)));
    const readings::Point at = (closed ? n.meter.closed : n.meter.open).at;
    needle.SetLeft(at.x);
    needle.SetTop(at.y);
    (f.*n.dial)->SetAccessibleDescription(meter_description(n.meter, closed));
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
