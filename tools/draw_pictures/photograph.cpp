// The photograph of the title page.
#include "paint.h"
#include "pictures.h"

QImage draw_photograph() {
  QImage image(276, 176, QImage::Format_RGB32);
  image.fill(QColor(0xf0, 0x90, 0x40));
  return image;
}
