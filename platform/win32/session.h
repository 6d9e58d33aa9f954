// SPDX-License-Identifier: GPL-3.0-or-later
// The program's place on a Windows desktop (session.cpp): one copy per
// desktop, the ends that come from outside the window, and the session's
// end as the main form's window sees it.
#pragma once

#include <functional>

class TForm;

namespace platform {

// Shows the main window of another copy running on this desktop: true
// when there is one (the backend table's show_running_copy).
bool show_running_copy();
// Has the console's close and Ctrl+C close every form window of this
// thread as its close box does (the backend table's
// close_on_end_requests). The close goes through the window's own
// WM_CLOSE, on the window's thread, so `close` itself is not called: the
// console's events come in a thread of their own.
void close_on_end_requests(std::function<void()> close);

// WM_ENDSESSION at the form. When the session really ends (`ending`), the
// process may be ended as soon as the message returns: the form closes as
// its close box closes it (the window leaves the screen first), and its
// OnDestroy runs now rather than after the message loop.
void end_session(TForm& form, bool ending);

}  // namespace platform
