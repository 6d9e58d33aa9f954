// SPDX-License-Identifier: GPL-3.0-or-later
// A page frame's face from its caption's font; see frame_face.h.
#include "platform/frame_face.h"

#include "platform/face_metrics.h"

namespace platform {

FrameFace frame_face(const TFont& font) {
  const LineMetrics line = face_line_metrics(font);
  return {line.height / 2,
          8,
          2,
          line.height,
          static_cast<TColor>(0xA0A0A0),
          static_cast<TColor>(0xFFFFFF)};
}

}  // namespace platform
