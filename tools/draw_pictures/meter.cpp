// The ammeter and voltmeter pictures and the needle segments.
#include "paint.h"
#include "pictures.h"

QImage draw_ammeter() {
  QImage image = blank_canvas(188, 257);
  QPainter p(&image);
  smooth(p);
  p.setBrush(QColor(0xd8, 0xec, 0xf8));
  p.drawRect(4, 4, 180, 120);
  return image;
}

QImage draw_voltmeter() { return draw_ammeter(); }

QImage draw_needle(int width, int height, bool rising_right) {
  QImage image = blank_canvas(width, height);
  QPainter p(&image);
  smooth(p);
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
  if (rising_right)
    p.drawLine(QPointF(0.5, height - 0.5), QPointF(width - 0.5, 0.5));
  else
    p.drawLine(QPointF(width - 0.5, height - 0.5), QPointF(0.5, 0.5));
  return image;
}
