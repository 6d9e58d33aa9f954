// The application icon.
#include "paint.h"
#include "pictures.h"

QImage draw_icon() {
  QImage image = blank_canvas(32, 32);
  QPainter p(&image);
  p.fillRect(2, 2, 28, 28, QColor(0, 0, 0x80));
  return image;
}
