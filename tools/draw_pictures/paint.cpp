// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas, painter and font set-up for the drawing functions.
#include "paint.h"

#include <QFontMetricsF>

QImage blank_canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, so without the fill they would show through wherever
  // nothing is drawn.
  image.fill(Qt::transparent);
  return image;
}

void smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont pixel_font(const QString& family, int pixels, bool bold, bool italic) {
  QFont font(family);
  // A size in pixels, unlike one in points, does not depend on the device's resolution.
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Uses the painter's current font, so set it first. The bounds are relative to the baseline
// origin: ink from y = -10 to 0 has its centre at -5, which puts the baseline 5 below `centre`.
void centred_text(QPainter& painter, QPointF centre, const QString& text) {
  const QFontMetricsF metrics(painter.font());
  const QRectF bounds = metrics.tightBoundingRect(text);
  painter.drawText(QPointF(centre.x() - bounds.center().x(),
                           centre.y() - bounds.center().y()),
                   text);
}
