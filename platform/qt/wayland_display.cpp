// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/wayland_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

// Two probes that need no running toolkit application: one connects to the display's socket and
// hangs up at once, the other looks for the plugin by file name without loading it.
bool wayland_display_reachable() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) return false;
  std::string path = name;
  // A relative name such as wayland-0 is joined to the runtime folder.
  if (path.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Equal length is refused too, since the terminating zero needs a byte.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A socket file left behind with no listener refuses the connection, so finding the file would
  // not be enough.
  const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address),
                               sizeof address) == 0;
  close(fd);
  return reached;
}

bool wayland_plugin_installed() {
  // Where the toolkit looks: its own plugin folder and QT_PLUGIN_PATH's.
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
  // Empty parts are skipped, or one would search /platforms at the root.
  folders += qEnvironmentVariable("QT_PLUGIN_PATH")
                 .split(QDir::listSeparator(), Qt::SkipEmptyParts);
  for (const QString& folder : folders) {
    const QDir platforms(folder + QStringLiteral("/platforms"));
    if (!platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files)
             .isEmpty())
      return true;
  }
  return false;
}

}  // namespace platform
