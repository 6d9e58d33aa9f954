// SPDX-License-Identifier: GPL-3.0-or-later
// The session's end as the main form's window sees it, on Windows.
#pragma once

class TForm;

namespace platform {

// WM_ENDSESSION at the form. When the session really ends (`ending`), the
// process may be ended as soon as the message returns: the form closes as
// its close box closes it (the window leaves the screen first), and its
// OnDestroy runs now rather than after the message loop.
void end_session(TForm& form, bool ending);

}  // namespace platform
