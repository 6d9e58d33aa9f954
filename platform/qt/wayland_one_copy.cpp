// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/wayland_one_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// The lock's file: the runtime folder is the user's own (mode 0700), and
// the file is opened without following a link.
std::string lock_path() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  if (!runtime || !*runtime || !socket || !*socket) return {};
  std::string name = socket;
  for (char& c : name)
    if (c == '/') c = '_';
  return std::string(runtime) + "/parallel_lab-" + name + ".lock";
}

}  // namespace

bool wayland_show_running_copy() {
  const std::string path = lock_path();
  if (path.empty()) return false;
  // Kept open for the life of the process: its end releases the lock.
  const int fd =
      open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return false;
  close(fd);
  std::fprintf(stderr,
               "parallel_lab: лабораторная работа уже открыта на этом "
               "рабочем столе, в окне «Лабораторные работы, 8 класс»\n");
  QMessageBox::information(
      nullptr, QStringLiteral("Лабораторные работы, 8 класс"),
      QStringLiteral("Лабораторная работа уже открыта на этом рабочем столе: "
                     "перейдите к окну «Лабораторные работы, 8 класс»."));
  return true;
}

}  // namespace platform
