// SPDX-License-Identifier: GPL-3.0-or-later
// The title lettering (three lines of large bold steel-blue type) and the
// equalities picture (I = I1 + I2; and 1/R = 1/R1 + 1/R2; side by side in
// italic serif type, subscript indices, built-up fractions). Both on a
// transparent ground; neither knows where the program shows it.
#include <QFontMetricsF>
#include <vector>

#include "paint.h"
#include "pictures.h"

QImage draw_title_lettering() {
  constexpr int width = 385, height = 97;
  QImage image = blank_canvas(width, height);
  QPainter p(&image);
  smooth(p);
  const QString lines[] = {QString::fromUtf8("Изучение"),
                           QString::fromUtf8("параллельного"),
                           QString::fromUtf8("соединения проводников")};
  // The largest type whose widest line and three line heights fit.
  int size = 40;
  for (; size > 10; --size) {
    const QFontMetricsF m(pixel_font("Liberation Sans", size, true));
    double widest = 0;
    for (const QString& line : lines)
      widest = std::max(widest, m.horizontalAdvance(line));
    if (widest <= width - 6 && 3 * m.height() <= height + 6) break;
  }
  const QFont font = pixel_font("Liberation Sans", size, true);
  const QFontMetricsF m(font);
  p.setFont(font);
  const double line_step = (height - 4) / 3.0;
  for (int i = 0; i < 3; ++i) {
    const double x = (width - m.horizontalAdvance(lines[i])) / 2;
    const double baseline = 2 + line_step * i + (line_step + m.capHeight()) / 2;
    p.setPen(QColor(0x1e, 0x3a, 0x5c));  // a soft shadow under the letters
    p.drawText(QPointF(x + 1.5, baseline + 1.5), lines[i]);
    p.setPen(QColor(0x46, 0x82, 0xb4));
    p.drawText(QPointF(x, baseline), lines[i]);
  }
  return image;
}

namespace {

// A piece of a formula: plain text with an optional subscript, or a fraction.
struct Piece {
  QString text;
  QString index;
  bool fraction = false;  // text over index-less denominator `below`
  QString below, below_index;
};

class FormulaSetter {
 public:
  FormulaSetter(QPainter& p, double baseline) : p_(p), baseline_(baseline) {}

  double width(const Piece& piece) const {
    if (!piece.fraction) return plain_width(piece.text, piece.index);
    return std::max(plain_width(piece.text, ""),
                    plain_width(piece.below, piece.below_index)) +
           6;
  }

  double set(double x, const Piece& piece) {
    const double w = width(piece);
    if (!piece.fraction) {
      plain(x, baseline_, piece.text, piece.index);
      return x + w;
    }
    const double bar_y = baseline_ - big_.xHeight() / 2 - 1;
    p_.setPen(QPen(ink_, 1.6));
    p_.drawLine(QPointF(x + 1, bar_y), QPointF(x + w - 1, bar_y));
    const double top_w = plain_width(piece.text, "");
    const double bottom_w = plain_width(piece.below, piece.below_index);
    plain(x + (w - top_w) / 2, bar_y - 5, piece.text, "");
    plain(x + (w - bottom_w) / 2, bar_y + 4 + big_.capHeight(), piece.below,
          piece.below_index);
    return x + w;
  }

 private:
  double plain_width(const QString& text, const QString& index) const {
    return big_.horizontalAdvance(text) +
           (index.isEmpty() ? 0 : small_.horizontalAdvance(index) + 1);
  }

  void plain(double x, double baseline, const QString& text,
             const QString& index) {
    p_.setPen(ink_);
    p_.setFont(big_font_);
    p_.drawText(QPointF(x, baseline), text);
    if (!index.isEmpty()) {
      p_.setFont(small_font_);
      p_.drawText(QPointF(x + big_.horizontalAdvance(text) + 1, baseline + 5),
                  index);
    }
  }

  QPainter& p_;
  double baseline_;
  QColor ink_{0x10, 0x10, 0x10};
  QFont big_font_ = pixel_font("Liberation Serif", 27, false, true);
  QFont small_font_ = pixel_font("Liberation Serif", 18, false, true);
  QFontMetricsF big_{big_font_};
  QFontMetricsF small_{small_font_};
};

}  // namespace

QImage draw_equalities() {
  constexpr int width = 371, height = 83;
  QImage image = blank_canvas(width, height);
  QPainter p(&image);
  smooth(p);
  FormulaSetter setter(p, 50);
  auto frac = [](const char* top, const char* bottom, const char* index) {
    Piece piece;
    piece.fraction = true;
    piece.text = top;
    piece.below = bottom;
    piece.below_index = index;
    return piece;
  };
  auto text = [](const char* plain, const char* index) {
    Piece piece;
    piece.text = plain;
    piece.index = index;
    return piece;
  };
  const std::vector<Piece> first = {text("I = I", "1"), text(" + I", "2"),
                                    text(";", "")};
  const std::vector<Piece> second = {frac("1", "R", ""),  text(" = ", ""),
                                     frac("1", "R", "1"), text(" + ", ""),
                                     frac("1", "R", "2"), text(";", "")};
  auto total = [&](const std::vector<Piece>& pieces) {
    double w = 0;
    for (const Piece& piece : pieces) w += setter.width(piece);
    return w;
  };
  // The two equalities side by side, the gap between them twice the margins.
  const double margin = (width - total(first) - total(second)) / 4;
  double x = margin;
  for (const Piece& piece : first) x = setter.set(x, piece);
  x += 2 * margin;
  for (const Piece& piece : second) x = setter.set(x, piece);
  return image;
}
