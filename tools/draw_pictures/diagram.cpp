// The circuit diagram.
#include "paint.h"
#include "pictures.h"

QImage draw_circuit_diagram() {
  QImage image = blank_canvas(360, 184);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(20, 20, 320, 140);
  return image;
}
