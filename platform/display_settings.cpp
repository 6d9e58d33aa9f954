// SPDX-License-Identifier: GPL-3.0-or-later
// The recording front of ChangeDisplaySettingsA: every request is kept, then
// passed to the backend (the system's unless a test installed its own).
#include "platform/display_settings.h"

#include <cstring>

#include "platform/backend/backend.h"
#include "platform/display_memory.h"
#include "platform/forms.h"

namespace platform {
namespace {

std::vector<DisplayRequest>& requests() {
  static std::vector<DisplayRequest> log;
  return log;
}

std::optional<std::pair<DWORD, DWORD>>& applied() {
  static std::optional<std::pair<DWORD, DWORD>> size;
  return size;
}

DisplayBackend& stand_in() {
  static DisplayBackend b;
  return b;
}

}  // namespace

std::array<std::uint8_t, sizeof(DEVMODEA)> DisplayRequest::bytes() const {
  std::array<std::uint8_t, sizeof(DEVMODEA)> out{};
  std::memcpy(out.data(), &mode, sizeof(DEVMODEA));
  return out;
}

const std::vector<DisplayRequest>& display_requests() { return requests(); }
void clear_display_requests() {
  requests().clear();
  applied().reset();
}
std::optional<std::pair<DWORD, DWORD>> last_applied_display_size() {
  return applied();
}
void set_display_backend(DisplayBackend b) { stand_in() = std::move(b); }

std::pair<DWORD, DWORD> display_size_before_change() {
  const DisplaySize now{static_cast<DWORD>(Screen.Width()),
                        static_cast<DWORD>(Screen.Height())};
  if (stand_in()) return now;  // a test's stand-in keeps nothing
  return size_to_record(backend().kept_display_size(), now);
}

LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags) {
  if (!mode) return DISP_CHANGE_FAILED;  // no stored mode to go back to
  DisplayRequest request{};
  std::memcpy(&request.mode, mode, sizeof(DEVMODEA));
  request.flags = flags;
  requests().push_back(request);
  const LONG result =
      stand_in() ? stand_in()(*mode, flags)
                  : backend().change_display(*mode, flags);
  if (result == DISP_CHANGE_SUCCESSFUL)
    applied() = std::pair{mode->dmPelsWidth, mode->dmPelsHeight};
  return result;
}

}  // namespace platform
