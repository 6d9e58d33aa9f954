// SPDX-License-Identifier: GPL-3.0-or-later
// draw_pictures OUTDIR [ICO_PATH]: draws every built-in picture of the program
// and writes it into OUTDIR (normally resources/pictures); the application icon
// goes to ICO_PATH, by default OUTDIR/../icon.ico.
// draw_pictures --desktop-icons OUTDIR: the desktop's icons at every size and
// the scalable one (normally into resources/desktop/icons).
// Running it twice writes the same bytes. It reads nothing and draws nothing
// else.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr,
                 "usage: %s OUTDIR [ICO_PATH]\n"
                 "       %s --desktop-icons OUTDIR\n",
                 argv[0], argv[0]);
    return 2;
  }
  // Text is drawn with the machine's fonts; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--desktop-icons") {
    std::string error;
    if (write_desktop_icons(argv[2], error)) return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::string folder = argv[1];
  const std::string ico_path = argc == 3 ? argv[2] : folder + "/../icon.ico";
  int failures = 0;
  for (const PictureEntry& entry : picture_catalogue()) {
    std::string error;
    if (!write_picture(entry, folder, ico_path, error)) {
      std::fprintf(stderr, "%s: %s\n", entry.file, error.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
