// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_fit.h"

#include <algorithm>

namespace platform {

double fit_scale(int client_width, int client_height, FrameSize frame,
                 ScreenArea available) {
  if (client_width <= 0 || client_height <= 0) return 1.0;
  const int room_w = available.width - 2 * frame.side;
  const int room_h = available.height - frame.caption - frame.side;
  if (room_w <= 0 || room_h <= 0) return 1.0;  // no screen worth the name
  const double scale =
      std::min({1.0, static_cast<double>(room_w) / client_width,
                static_cast<double>(room_h) / client_height});
  // Kept to a whole thousandth, downwards, so that the scaled window never
  // rounds up past the room it was fitted to.
  return std::max(0.001, static_cast<int>(scale * 1000.0) / 1000.0);
}

Corner fit_position(int outer_width, int outer_height, ScreenArea available) {
  const int left = available.left + (available.width - outer_width) / 2;
  const int top = available.top + (available.height - outer_height) / 2;
  return {std::max(left, available.left), std::max(top, available.top)};
}

}  // namespace platform
