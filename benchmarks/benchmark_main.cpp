// SPDX-License-Identifier: GPL-3.0-or-later
// One toolkit application for all benchmarks, on the offscreen platform
// unless QT_QPA_PLATFORM names another; display-mode requests are answered
// without touching the display.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/display_settings.h"
#include "platform/forms.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  platform::set_display_backend([](const platform::DEVMODEA&, platform::DWORD) {
    return platform::DISP_CHANGE_SUCCESSFUL;
  });
  if (!Application.Initialize()) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
