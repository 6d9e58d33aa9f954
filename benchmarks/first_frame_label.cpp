// SPDX-License-Identifier: GPL-3.0-or-later
// The honest floor for a window that shows text: the bare window of
// first_frame_bare with one label of Russian text in Liberation Sans, so
// that the toolkit's font database is loaded as for any window with text.
// It ends on its first painted frame and takes no command-line arguments.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "benchmarks/first_frame.h"

int main() {
  static int argc = 1;
  static char name[] = "first_frame_label";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  QWidget window;
  make_reference_window(window);
  QLabel label(QStringLiteral("Изучение параллельного соединения проводников"),
               &window);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(24);
  label.setFont(font);
  label.move(16, 16);
  return show_until_first_frame(window);
}
