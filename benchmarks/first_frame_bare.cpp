// The reference for start-up: a bare toolkit window with the client size of
// the program's window, ending on its first painted frame. It takes no
// command-line arguments.
#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "benchmarks/first_frame.h"

int main() {
  static int argc = 1;
  static char name[] = "first_frame_bare";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Лабораторные работы, 8 класс"));
  window.setFixedSize(1584, 752);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  const QRect screen = QApplication::primaryScreen()->geometry();
  window.move((screen.width() - 1590) / 2, (screen.height() - 790) / 2);

  quit_on_first_frame(&window);
  window.show();
  return QApplication::exec();
}
