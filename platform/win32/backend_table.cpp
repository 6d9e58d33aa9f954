// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows backend's table (platform/backend/backend.h): its peers, the
// common controls and accessibility started, the message loop, the
// system's answers on the screen and the display, and texts measured in
// GDI's faces. The peers themselves are in peers.cpp and forms.cpp.
#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/forms.h"
#include "platform/win32/peer.h"
#include "platform/win32/session.h"
#include "platform/win32/system.h"

namespace {

std::unique_ptr<platform::Peer> make_peer(TControl& control,
                                          platform::PeerKind kind) {
  if (kind == platform::PeerKind::Window)
    return std::make_unique<platform::FormPeer>(static_cast<TForm&>(control));
  return std::make_unique<platform::ControlPeer>(control, kind);
}

bool initialize() {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  platform::install_accessibility();
  return true;  // a desktop session always has its display
}

// Until the main window has closed (its close posts the loop's end).
int run_loop(const std::function<void()>& show) {
  show();
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) platform::dispatch_message(msg);
  return 0;
}

const platform::Backend kWin32Backend{
    .make_peer = make_peer,
    .initialize = initialize,
    .show_running_copy = platform::show_running_copy,
    .close_on_end_requests = platform::close_on_end_requests,
    .run_loop = run_loop,
    .screen_size = platform::system_screen_size,
    .change_display = platform::system_change_display,
    .kept_display_size = platform::system_kept_display_size,
    .change_showing = platform::change_telling_showing,
};

}  // namespace

const platform::Backend& platform::linked_backend() { return kWin32Backend; }
