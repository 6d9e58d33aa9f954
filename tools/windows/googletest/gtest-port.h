// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest's own configuration point (gtest/internal/custom/gtest-port.h),
// put in place of the empty one when GoogleTest is built for the 32-bit
// Windows tree. That tree's compiler has the win32 thread model, whose C++
// library has no std::mutex or std::condition_variable, and GoogleTest's
// Notification (a start signal for the threads of GoogleTest's own tests)
// is the one part of it written with them; its locks elsewhere are Win32's.
// This Notification waits on an atomic flag instead. None of our suites
// starts a thread, so the wait is never long.
#ifndef GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
#define GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_.store(true, std::memory_order_release); }

  void WaitForNotification() {
    while (!notified_.load(std::memory_order_acquire)) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace internal
}  // namespace testing

#endif  // GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
