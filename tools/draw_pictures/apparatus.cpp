// The resistor and the battery.
#include "paint.h"
#include "pictures.h"

QImage draw_resistor() {
  QImage image = blank_canvas(206, 98);
  QPainter p(&image);
  p.fillRect(10, 50, 186, 40, QColor(0x3a, 0x8a, 0x3a));
  return image;
}

QImage draw_battery() {
  QImage image = blank_canvas(155, 193);
  QPainter p(&image);
  p.fillRect(10, 40, 135, 150, QColor(0x90, 0x90, 0x90));
  return image;
}
