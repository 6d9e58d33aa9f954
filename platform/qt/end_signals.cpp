// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {

// Read end, then write end; global because a handler is passed only the signal number.
int g_pipe[2] = {-1, -1};

void note_end_signal(int) {
  // write() may change errno, which the interrupted code may be about to check.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a request to close.
  [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void close_on_end_signals(std::function<void()> close) {
  std::signal(SIGPIPE, SIG_IGN);
  // Non-blocking, so the handler can't stall on a full pipe and the draining loop below stops once
  // it is empty. On failure the four end signals keep their current handling.
  if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read,
                                       QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [close = std::move(close)] {
                     char bytes[16];
                     // Bytes that piled up before the loop got here are drained together and lead
                     // to one close().
                     while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
                     }
                     close();
                   });
  for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    // A null new action only queries the current one.
    struct sigaction action {};
    if (sigaction(number, nullptr, &action) == 0 &&
        action.sa_handler == SIG_IGN)
      continue;
    action = {};
    action.sa_handler = note_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
  }
}

}  // namespace platform
