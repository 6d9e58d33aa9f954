// The knife switch, open and closed.
#include "paint.h"
#include "pictures.h"

QImage draw_switch(bool closed) {
  QImage image = blank_canvas(166, 153);
  QPainter p(&image);
  p.fillRect(5, 110, 156, 38, QColor(0x30, 0x50, 0xb0));
  p.fillRect(closed ? 40 : 30, 60, 8, 50, Qt::black);
  return image;
}
