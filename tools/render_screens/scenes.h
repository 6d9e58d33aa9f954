// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the README shows: each is a file name, a line for the
// README and the pupil's steps that lead there from the previous screen in
// the same window (clicks on the window's own buttons and pictures).
#pragma once

#include <functional>
#include <vector>

class TmainForm;

struct Scene {
  const char* file;     // PNG file name
  const char* caption;  // what the picture shows, for the README
  std::function<void(TmainForm&)> steps;
};

// In order: each scene starts where the one before it ended, the first on a
// window just created.
const std::vector<Scene>& scenes();
