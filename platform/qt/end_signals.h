// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP, SIGQUIT:
// kill, Ctrl+C, a closed terminal or a logout) close the main window as its
// close box does, so the loop ends and OnDestroy runs as on any other way
// out. A signal handler may do almost nothing, so it only writes a byte into
// a pipe; the loop reads it and closes the window. A signal that the
// program's parent set to be ignored (nohup, a shell's background job)
// stays ignored. SIGPIPE is ignored: a write to a server that has gone
// fails, and the toolkit ends the program in its own way. Private to the
// layer.
#pragma once

#include <functional>

namespace platform {

// Installs the handlers; `close` runs on the GUI thread, from the loop,
// once per signal. Call once, after the application object exists.
void close_on_end_signals(std::function<void()> close);

}  // namespace platform
