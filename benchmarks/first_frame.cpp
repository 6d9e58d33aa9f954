// The first frame is the one whose painting starts with the window's own
// paint event: its children paint within the same pass, and the pass ends
// by handing the frame to the display. A call queued from that paint event
// runs once the pass is over, which is the moment reported.
#include "benchmarks/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void report_and_exit() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf(
      "first_frame_us %lld\n",
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
  std::fflush(stdout);
  // No teardown: only the way to the first frame is measured.
  std::_Exit(0);
}

class FirstFrameFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), report_and_exit,
                                Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

void quit_on_first_frame(QWidget* window) {
  window->installEventFilter(new FirstFrameFilter(window));
}
