// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for start-up: a bare toolkit window with the client size of
// the program's window, ending on its first painted frame. It takes no
// command-line arguments.
#include <QApplication>
#include <QWidget>

#include "benchmarks/first_frame.h"

int main() {
  static int argc = 1;
  static char name[] = "first_frame_bare";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  QWidget window;
  make_reference_window(window);
  return show_until_first_frame(window);
}
