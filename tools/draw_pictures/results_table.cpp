// The results table.
#include "paint.h"
#include "pictures.h"

QImage draw_results_table() {
  QImage image = blank_canvas(731, 105);
  image.fill(Qt::white);
  QPainter p(&image);
  p.fillRect(0, 0, 731, 66, QColor(0xdc, 0xe4, 0xf0));
  return image;
}
