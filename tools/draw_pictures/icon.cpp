// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a small pointer meter - white dial, black scale arc,
// red needle and a blue A - on a transparent ground. One list of shapes on
// a 32-pixel grid draws it three ways: at 32 × 32 without antialiasing in
// the 16 standard colours, so it reduces to a 16-colour icon (the window's
// and Windows' icon); smoothly at any other size, for the desktop; and as
// SVG, the desktop's scalable icon.
#include <QString>
#include <cmath>
#include <vector>

#include "paint.h"
#include "pictures.h"

namespace {

enum class Shape { Rect, Line, Arc, Point };

struct IconShape {
  Shape shape;
  int x1, y1, x2, y2;  // rect: left, top, width, height; line: the ends
  QRgb pen;
  QRgb brush;               // 0: none
  int start = 0, span = 0;  // arc: degrees, counter-clockwise from 3 o'clock
};

constexpr QRgb kBlack = 0xff000000, kNavy = 0xff000080, kGrey = 0xff808080,
               kSilver = 0xffc0c0c0, kWhite = 0xffffffff, kRed = 0xffff0000,
               kMaroon = 0xff800000, kBlue = 0xff0000ff, kNone = 0;

const std::vector<IconShape>& icon_shapes() {
  static const std::vector<IconShape> shapes = {
      // Case and dial.
      {Shape::Rect, 1, 2, 29, 27, kBlack, kGrey},
      {Shape::Rect, 2, 3, 27, 25, kGrey, kSilver},
      {Shape::Rect, 4, 5, 23, 16, kNavy, kWhite},
      // Scale arc with ticks round the pivot (15, 20), the needle towards
      // the upper right.
      {Shape::Arc, 5, 10, 20, 20, kBlack, kNone, 30, 120},
      {Shape::Line, 6, 14, 7, 15, kBlack, kNone},
      {Shape::Line, 15, 9, 15, 10, kBlack, kNone},
      {Shape::Line, 24, 14, 23, 15, kBlack, kNone},
      {Shape::Line, 15, 20, 21, 10, kRed, kNone},
      {Shape::Line, 16, 20, 22, 10, kMaroon, kNone},
      // Red terminals and a blue letter A between them.
      {Shape::Rect, 4, 23, 4, 3, kBlack, kRed},
      {Shape::Rect, 23, 23, 4, 3, kBlack, kRed},
      {Shape::Line, 12, 28, 15, 22, kBlue, kNone},
      {Shape::Line, 16, 22, 19, 28, kBlue, kNone},
      {Shape::Line, 14, 26, 17, 26, kBlue, kNone},
      {Shape::Point, 15, 21, 0, 0, kBlue, kNone},
  };
  return shapes;
}

void paint_shapes(QPainter& p) {
  for (const IconShape& s : icon_shapes()) {
    p.setPen(QColor::fromRgba(s.pen));
    p.setBrush(s.brush ? QBrush(QColor::fromRgba(s.brush)) : Qt::NoBrush);
    switch (s.shape) {
      case Shape::Rect:
        p.drawRect(s.x1, s.y1, s.x2, s.y2);
        break;
      case Shape::Line:
        p.drawLine(s.x1, s.y1, s.x2, s.y2);
        break;
      case Shape::Arc:
        p.drawArc(QRect(s.x1, s.y1, s.x2, s.y2), s.start * 16, s.span * 16);
        break;
      case Shape::Point:
        p.drawPoint(s.x1, s.y1);
        break;
    }
  }
}

QString hex(QRgb colour) {
  return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

}  // namespace

QImage draw_icon() {
  QImage image = blank_canvas(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  paint_shapes(p);
  return image;
}

// The grid's pixel (x, y) has its centre at (x + 0.5, y + 0.5): the shapes
// are drawn there, one grid pixel wide, scaled to the size.
QImage draw_icon_at(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(size / 32.0, size / 32.0);
  p.translate(0.5, 0.5);
  paint_shapes(p);
  return image;
}

std::string icon_svg() {
  QString body;
  for (const IconShape& s : icon_shapes()) {
    const QString stroke = QStringLiteral(" stroke=\"%1\"").arg(hex(s.pen));
    const QString fill = s.brush
                             ? QStringLiteral(" fill=\"%1\"").arg(hex(s.brush))
                             : QStringLiteral(" fill=\"none\"");
    switch (s.shape) {
      case Shape::Rect:
        body += QStringLiteral(
                    "  <rect x=\"%1\" y=\"%2\" width=\"%3\" "
                    "height=\"%4\"%5%6/>\n")
                    .arg(s.x1 + 0.5)
                    .arg(s.y1 + 0.5)
                    .arg(s.x2)
                    .arg(s.y2)
                    .arg(stroke, fill);
        break;
      case Shape::Line:
        body += QStringLiteral(
                    "  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" "
                    "y2=\"%4\"%5/>\n")
                    .arg(s.x1 + 0.5)
                    .arg(s.y1 + 0.5)
                    .arg(s.x2 + 0.5)
                    .arg(s.y2 + 0.5)
                    .arg(stroke);
        break;
      case Shape::Arc: {
        // Counter-clockwise on screen from `start` through `span` degrees:
        // y grows downwards, so the sweep flag is 0.
        const double cx = s.x1 + s.x2 / 2.0 + 0.5, cy = s.y1 + s.y2 / 2.0 + 0.5;
        const double r = s.x2 / 2.0, pi = std::acos(-1.0);
        const double a0 = s.start * pi / 180,
                     a1 = (s.start + s.span) * pi / 180;
        body += QStringLiteral(
                    "  <path d=\"M %1 %2 A %3 %3 0 0 0 %4 %5\"%6 "
                    "fill=\"none\"/>\n")
                    .arg(cx + r * std::cos(a0), 0, 'f', 3)
                    .arg(cy - r * std::sin(a0), 0, 'f', 3)
                    .arg(r)
                    .arg(cx + r * std::cos(a1), 0, 'f', 3)
                    .arg(cy - r * std::sin(a1), 0, 'f', 3)
                    .arg(stroke);
        break;
      }
      case Shape::Point:
        body += QStringLiteral(
                    "  <rect x=\"%1\" y=\"%2\" width=\"1\" "
                    "height=\"1\" fill=\"%3\"/>\n")
                    .arg(s.x1)
                    .arg(s.y1)
                    .arg(hex(s.pen));
        break;
    }
  }
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
             "height=\"32\" viewBox=\"0 0 32 32\" stroke-width=\"1\" "
             "stroke-linecap=\"square\">\n%1</svg>\n")
      .arg(body)
      .toStdString();
}
