// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/device_scale.h"

#include <cmath>

namespace platform {
namespace {

double g_scale = 1.0;

}  // namespace

double device_scale() { return g_scale; }

void set_device_scale(double scale) {
  // Zero, negative, NaN or enlarging values become exactly 1.0, which callers compare against to
  // skip scaling.
  g_scale = scale > 0 && scale < 1 ? scale : 1.0;
}

int to_device(int logical) {
  if (g_scale == 1.0) return logical;
  return static_cast<int>(std::lround(logical * g_scale));
}

RECT to_device(const RECT& logical) {
  // At 0.75, edges 10 and 20 become 8 and 15: width 7, though a length of 10 converts to 8.
  return {to_device(logical.left), to_device(logical.top),
          to_device(logical.right), to_device(logical.bottom)};
}

}  // namespace platform
