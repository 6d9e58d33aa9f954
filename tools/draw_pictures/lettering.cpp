// The title lettering and the equalities.
#include "paint.h"
#include "pictures.h"

QImage draw_title_lettering() {
  QImage image = blank_canvas(385, 97);
  QPainter p(&image);
  smooth(p);
  p.setFont(pixel_font("Liberation Sans", 26, true));
  p.setPen(QColor(0x46, 0x82, 0xb4));
  p.drawText(QRect(0, 0, 385, 97), Qt::AlignCenter,
             QString::fromUtf8("Изучение"));
  return image;
}

QImage draw_equalities() {
  QImage image = blank_canvas(371, 83);
  QPainter p(&image);
  smooth(p);
  p.setFont(pixel_font("Liberation Serif", 26, false, true));
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, 371, 83), Qt::AlignCenter, "I = I1 + I2;");
  return image;
}
