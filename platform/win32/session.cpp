// The program's session on Windows: one program per desktop, requests to end
// from outside the window, and a display size kept across runs. First
// version: none of these yet (no other copy is looked for, nothing but the
// window's own close requests ends it, no size is kept).
#include "platform/display_settings.h"
#include "platform/forms.h"

bool TApplication::ShowRunningCopy() { return false; }

void TApplication::CloseOnEndRequests() {}

std::optional<std::pair<DWORD, DWORD>> platform::system_kept_display_size() {
  return std::nullopt;
}
