// SPDX-License-Identifier: GPL-3.0-or-later
// The display as a page sees it: its screen is the viewport, and a page can
// never change the display's mode, so every request is refused (after the
// layer's front has recorded it) and nothing is kept for a later start.
// The backend's table points at these (backend_table.cpp).
#include "platform/web/display.h"

#include "platform/web/page.h"

std::pair<int, int> platform::viewport_size() {
  int size[2] = {0, 0};
  lab_page_viewport(size);
  return {size[0], size[1]};
}

platform::LONG platform::page_change_display(const DEVMODEA&, DWORD) {
  return DISP_CHANGE_FAILED;
}

std::optional<std::pair<platform::DWORD, platform::DWORD>>
platform::page_kept_display_size() {
  return std::nullopt;
}
