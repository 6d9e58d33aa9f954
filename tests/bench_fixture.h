// SPDX-License-Identifier: GPL-3.0-or-later
// The bench fixture with Qt's side in reach: a grab of the page, and plain
// single-colour pictures that make a control's pixels easy to find in it.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

#include "platform/picture.h"
#include "tests/cases/bench_fixture.h"
#include "tests/support/window_fixture.h"

inline TPicture Solid(int width, int height, std::uint32_t argb) {
  DecodedImage image{width, height, false, {}};
  image.argb.assign(static_cast<std::size_t>(width * height), argb);
  return TPicture::FromImage(std::move(image));
}

class QtBenchTest : public OnBench<QtWindowTest> {
 protected:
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
