// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout as text, one line per control, depth first in
// creation order, and its comparison with tests/data/window_layout.txt.
// Only the layer's public API is used, so the Qt and the Win32 builds dump
// and judge their windows the same way.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/control.h"

namespace layout {

// How far a label's measured size may be from its table size: labels size
// themselves to their text in the machine's fonts.
constexpr int kLabelSlack = 3;

// path | kind | left,top | width x height | shown/hidden | font | look | text
std::vector<std::string> dump(const TWinControl& parent);

// The rows of an expected-layout file, comments and blank lines left out;
// empty when the file cannot be read.
std::vector<std::string> read_expected(const std::string& path);

// One line per row that differs ("row N\n  expected: ...\n    actual: ..."),
// and one for a difference in the number of rows; empty when they match.
// Labels named in `any_size` (by path) may have any size: for faces that a
// machine lacks, whose stand-ins set other lines.
std::vector<std::string> differences(
    const std::vector<std::string>& actual,
    const std::vector<std::string>& expected,
    const std::set<std::string>& any_size = {});

}  // namespace layout
