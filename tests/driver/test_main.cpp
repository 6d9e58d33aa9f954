// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for all tests of an executable, started on the
// linked backend, then GoogleTest.
#include <gtest/gtest.h>

#include "platform/forms.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!Application.Initialize()) return 2;
  return RUN_ALL_TESTS();
}
