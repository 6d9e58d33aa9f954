// SPDX-License-Identifier: GPL-3.0-or-later
// compose_bench [--open] PICTURES_DIR OUT_PNG: reads the written GIF pictures
// back through giflib and lays them out as the task page, in the program's
// drawing order, with the switch closed (needles on their readings) or, with
// --open, open (needles at zero). The empty table entry fields are outlined.
// It is a tool for looking at the pictures together; it draws no picture of
// its own and is not the program's bench.
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_geometry.h"
#include "gif_file.h"

namespace {

// The seven table entry fields: left and width; all at top 637, height 33.
const int field_left[] = {533, 640, 745, 845, 952, 1056, 1160};
const int field_width[] = {97, 89, 89, 97, 89, 89, 89};

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const bool open = argc > 1 && std::string(argv[1]) == "--open";
  if (open) ++first;
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: %s [--open] PICTURES_DIR OUT_PNG\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  const std::string folder = argv[first];

  QImage page(1568, 700, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  bool ok = true;
  auto place = [&](const char* file, QPointF where) {
    std::string error;
    const auto picture = read_gif(folder + "/" + file, error);
    if (!picture) {
      std::fprintf(stderr, "%s: %s\n", file, error.c_str());
      ok = false;
      return;
    }
    painter.drawImage(where, to_image(*picture));
  };

  using namespace bench;
  place("results_table.gif", table_at);
  place("resistor.gif", resistor_r1_at);
  place("resistor.gif", resistor_r2_at);
  place("battery.gif", battery_at);
  place("ammeter.gif", ammeter_a_at);
  place("voltmeter.gif", voltmeter_at);
  place("ammeter.gif", ammeter_a1_at);
  place("ammeter.gif", ammeter_a2_at);
  for (const readings::Meter& meter : readings::kMeters) {
    const readings::NeedlePlace& needle = open ? meter.open : meter.closed;
    place(needle.picture.file, point(needle.at));
  }
  place("wiring.gif", wiring_at);
  place(open ? "switch_open.gif" : "switch_closed.gif", switch_at);
  place("circuit_diagram.gif", diagram_at);

  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.setBrush(Qt::white);
  for (int i = 0; i < 7; ++i)
    painter.drawRect(field_left[i], 637, field_width[i] - 1, 32);
  painter.end();

  if (!page.save(QString::fromLocal8Bit(argv[first + 1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[first + 1]);
    return 1;
  }
  return ok ? 0 : 1;
}
