// SPDX-License-Identifier: GPL-3.0-or-later
// A control's font: face name, height (negative = character height in
// pixels, as the window definition gives it), colour and italic style.
#pragma once

#include <string>

#include "platform/colors.h"

struct TFont {
  std::string name = "MS Sans Serif";
  int height = -11;
  TColor color = clWindowText;
  bool italic = false;

  bool operator==(const TFont&) const = default;
};
