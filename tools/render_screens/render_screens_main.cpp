// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window offscreen into the README's pictures, or checks that
// the pictures in a folder are still what the program shows.
//   render_screens DIR          writes every screen into DIR
//   render_screens --check DIR  renders them and compares with DIR's files
// The display is a stand-in: no mode request reaches a real screen.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "app/main_form.h"
#include "platform/backend/lifecycle.h"
#include "platform/display_settings.h"
#include "platform/qt/peer.h"
#include "scenes.h"

namespace {

QImage grab_window() {
  QApplication::processEvents();
  return platform::widget_of(*mainForm)->grab().toImage().convertToFormat(
      QImage::Format_RGB32);
}

// Prints how the fresh screen differs from the stored one; true if alike.
bool same_as_stored(const QImage& fresh, const QString& path) {
  const QImage stored = QImage(path).convertToFormat(QImage::Format_RGB32);
  const QByteArray name = path.toUtf8();
  if (stored.isNull()) {
    std::fprintf(stderr, "%s: missing or unreadable\n", name.constData());
    return false;
  }
  if (stored.size() != fresh.size()) {
    std::fprintf(stderr, "%s: %dx%d, the window is %dx%d\n", name.constData(),
                 stored.width(), stored.height(), fresh.width(),
                 fresh.height());
    return false;
  }
  long differing = 0;
  QRect box;
  for (int y = 0; y < fresh.height(); ++y)
    for (int x = 0; x < fresh.width(); ++x)
      if (fresh.pixel(x, y) != stored.pixel(x, y)) {
        ++differing;
        box |= QRect(x, y, 1, 1);
      }
  if (differing == 0) return true;
  std::fprintf(stderr, "%s: %ld pixels differ, within x %d-%d, y %d-%d\n",
               name.constData(), differing, box.left(), box.right(), box.top(),
               box.bottom());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: render_screens [--check] DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[argc - 1]);
  if (!check && !QDir().mkpath(dir)) {
    std::fprintf(stderr, "render_screens: cannot make %s\n", argv[argc - 1]);
    return 1;
  }

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::set_screen_size_override(std::pair{1600, 900});
  platform::set_display_backend([](const platform::DEVMODEA&, platform::DWORD) {
    return platform::DISP_CHANGE_SUCCESSFUL;
  });
  if (!Application.Initialize()) return 1;
  Application.CreateForm(mainForm);
  platform::Lifecycle::show(*Application.MainForm());

  int failures = 0;
  for (const Scene& scene : scenes()) {
    scene.steps(*mainForm);
    const QImage image = grab_window();
    const QString path = dir + QLatin1Char('/') + QLatin1String(scene.file);
    if (check) {
      if (!same_as_stored(image, path)) ++failures;
    } else if (!image.save(path, "PNG")) {
      std::fprintf(stderr, "render_screens: cannot write %s\n",
                   path.toUtf8().constData());
      ++failures;
    }
  }
  Application.DestroyMainForm();
  if (check && failures)
    std::fprintf(stderr,
                 "The README's pictures are out of date; render them again: "
                 "render_screens docs/screens\n");
  return failures ? 1 : 0;
}
