// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's announcements in the page: each message goes to the page's
// polite live region (reader.js, Lab.announce), which a screen reader in
// the browser speaks by itself. A page cannot tell whether a reader is
// there, so every click's message is worked out. What is said, and when,
// is decided in platform/announcement.cpp.
#include "platform/announcement.h"
#include "platform/web/page.h"

namespace platform {

void install_announcer() {
  set_announcement_delivery({
      .listening = [] { return true; },
      .say = [](const TControl&,
                const std::string& text) { lab_page_announce(text.c_str()); },
  });
}

}  // namespace platform
