// The honest floor for a window that shows text: the bare window of
// first_frame_bare with one label of Russian text in Liberation Sans, so
// that the toolkit's font database is loaded as for any window with text.
// It ends on its first painted frame and takes no command-line arguments.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "benchmarks/first_frame.h"

int main() {
  static int argc = 1;
  static char name[] = "first_frame_label";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Лабораторные работы, 8 класс"));
  window.setFixedSize(1584, 752);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  QLabel label(QStringLiteral("Изучение параллельного соединения проводников"),
               &window);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(24);
  label.setFont(font);
  label.move(16, 16);
  const QRect screen = QApplication::primaryScreen()->geometry();
  window.move((screen.width() - 1590) / 2, (screen.height() - 790) / 2);

  quit_on_first_frame(&window);
  window.show();
  return QApplication::exec();
}
