// SPDX-License-Identifier: GPL-3.0-or-later
// The program's display-size request as the system receives it: every byte
// of the record and the flags, through the layer's recording front with the
// system's backend replaced. No window: this suite runs on every platform.
#include "tests/support/display_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/screen_mode.h"

namespace {

TEST(DisplayRequest, EachSizeIsAskedForWithTheSameRecord) {
  std::vector<platform::DWORD> backend_saw;
  platform::set_display_backend(
      [&](const platform::DEVMODEA& mode, platform::DWORD) {
        backend_saw.push_back(mode.dmPelsWidth);
        return mode.dmPelsWidth == 1600 ? platform::DISP_CHANGE_SUCCESSFUL
                                        : platform::DISP_CHANGE_BADMODE;
      });
  platform::clear_display_requests();
  set_screen_mode(1600, 900);
  set_screen_mode(1920, 1080);
  set_screen_mode(65535, 1);
  platform::set_display_backend(nullptr);

  const auto& requests = platform::display_requests();
  ASSERT_EQ(requests.size(), 3u);
  ExpectSizeRequest(requests[0], 1600, 900);
  ExpectSizeRequest(requests[1], 1920, 1080);
  ExpectSizeRequest(requests[2], 65535, 1);
  EXPECT_EQ(backend_saw, (std::vector<platform::DWORD>{1600, 1920, 65535}));
  // A refused request leaves the last size the system carried out.
  EXPECT_EQ(platform::last_applied_display_size(),
            (std::pair<platform::DWORD, platform::DWORD>{1600, 900}));
}

}  // namespace
