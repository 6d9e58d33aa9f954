// The wiring of the task page.
#include "paint.h"
#include "pictures.h"

QImage draw_wiring() {
  QImage image = blank_canvas(1184, 517);
  QPainter p(&image);
  p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 4));
  p.drawLine(10, 10, 1170, 10);
  return image;
}
