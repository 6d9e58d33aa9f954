// SPDX-License-Identifier: GPL-3.0-or-later
// The results table: seven equal columns with blue rules, a light grey-blue
// header row with the quantity over its unit in italic (I1 / А ... R / Ом,
// indices as subscripts) and one empty white row below. The program lays its
// seven entry fields over the white row (table rows 69-101); this picture
// holds no values.
#include <QFontMetricsF>

#include "paint.h"
#include "pictures.h"

namespace {

constexpr int width = 731, height = 105, columns = 7;
constexpr int header_bottom = 66;  // the white row starts below this rule

struct Heading {
  const char* quantity;
  const char* index;
  const char* unit;
};

const Heading headings[columns] = {
    {"I", "1", "А"},  {"I", "2", "А"},  {"I", "", "А"}, {"U", "", "В"},
    {"R", "1", "Ом"}, {"R", "2", "Ом"}, {"R", "", "Ом"}};

double column_edge(int i) { return double(width) * i / columns; }

}  // namespace

QImage draw_results_table() {
  QImage image = blank_canvas(width, height);
  image.fill(Qt::white);
  QPainter p(&image);
  smooth(p);
  p.fillRect(QRectF(0, 0, width, header_bottom), QColor(0xdc, 0xe4, 0xf0));

  const QColor ink(0x10, 0x10, 0x40);
  const QFont big = pixel_font("Liberation Serif", 25, false, true);
  const QFont small = pixel_font("Liberation Serif", 17, false, true);
  for (int i = 0; i < columns; ++i) {
    const double centre = (column_edge(i) + column_edge(i + 1)) / 2;
    const QString quantity = QString::fromUtf8(headings[i].quantity);
    const QString index = QString::fromUtf8(headings[i].index);
    const double w1 = QFontMetricsF(big).horizontalAdvance(quantity);
    const double w2 = QFontMetricsF(small).horizontalAdvance(index);
    p.setPen(ink);
    p.setFont(big);
    p.drawText(QPointF(centre - (w1 + w2) / 2, 27), quantity);
    p.setFont(small);
    p.drawText(QPointF(centre - (w1 + w2) / 2 + w1, 32), index);
    p.setFont(big);
    const QString unit = QString::fromUtf8(headings[i].unit);
    p.drawText(
        QPointF(centre - QFontMetricsF(big).horizontalAdvance(unit) / 2, 57),
        unit);
  }

  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor rule(0x30, 0x50, 0xa8);
  p.setPen(Qt::NoPen);
  p.setBrush(rule);
  for (int i = 1; i < columns; ++i)
    p.drawRect(QRect(int(column_edge(i) + 0.5) - 1, 0, 2, height));
  p.drawRect(QRect(0, header_bottom - 1, width, 2));
  p.drawRect(QRect(0, 0, width, 2));
  p.drawRect(QRect(0, height - 2, width, 2));
  p.drawRect(QRect(0, 0, 2, height));
  p.drawRect(QRect(width - 2, 0, 2, height));
  return image;
}
