// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame is the one whose painting starts with the window's own
// paint event: its children paint within the same pass, and the pass ends
// by handing the frame to the display. A call queued from that paint event
// runs once the pass is over, which is the moment reported. The peak
// memory is the kernel's high-water mark of the process's resident set at
// that moment (VmHWM), so work done after the first frame is not counted.
#include "benchmarks/first_frame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long now_us() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

long long peak_kib() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long long kib = -1;
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atoll(line + 6);
  std::fclose(status);
  return kib;
}

// No teardown: only the way to the first frame (or to ready) is measured.
// With FIRST_FRAME_STAY set the window stays, for a watcher outside.
void finish() {
  std::fflush(stdout);
  if (!std::getenv("FIRST_FRAME_STAY")) std::_Exit(0);
}

void wait_until_ready(std::function<bool()> ready) {
  if (!ready()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ready = std::move(ready)]() mutable {
          wait_until_ready(std::move(ready));
        },
        Qt::QueuedConnection);
    return;
  }
  std::printf("ready_us %lld\n", now_us());
  finish();
}

class FirstFrameFilter : public QObject {
 public:
  FirstFrameFilter(QObject* parent, std::function<bool()> ready)
      : QObject(parent), ready_(std::move(ready)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [ready = ready_] {
            const long long at = now_us();
            std::printf("first_frame_us %lld\nfirst_frame_peak_kib %lld\n", at,
                        peak_kib());
            if (!ready) return finish();
            std::fflush(stdout);
            wait_until_ready(ready);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool()> ready_;
  bool seen_ = false;
};

}  // namespace

void quit_on_first_frame(QWidget* window, std::function<bool()> ready) {
  window->installEventFilter(new FirstFrameFilter(window, std::move(ready)));
}

void make_reference_window(QWidget& window) {
  window.setWindowTitle(QStringLiteral("Лабораторные работы, 8 класс"));
  window.setFixedSize(1584, 752);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
}

int show_until_first_frame(QWidget& window) {
  const QRect screen = QApplication::primaryScreen()->geometry();
  window.move((screen.width() - 1590) / 2, (screen.height() - 790) / 2);
  quit_on_first_frame(&window);
  window.show();
  return QApplication::exec();
}
