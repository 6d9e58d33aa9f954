// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Windows backend keeps the primary display's mode before the
// program's first change (display_keeping.h): a name in the session's
// global atom table, which outlives the process that added it (a run ended
// by the task manager) and goes with the logon, and is neither a file nor
// a setting. The name holds the whole record, the size the program set and
// the mode before (size, colour depth, refresh rate), so a record is found
// by asking for each name it could have: the primary's listed modes, under
// the size in force now. Adding, finding and deleting such names; the
// decisions are display_keeping's. Private to the layer.
#pragma once

#include <optional>
#include <string>

#include "platform/display_keeping.h"

namespace platform {

// The record's name in the atom table: the set size and the mode before.
std::string kept_mode_name(DisplaySize set, const CrtcSetting& before);

// The kept record under the primary's size now, if there is one: its mode
// before as a one-display layout (the display numbered as in `now`).
std::optional<KeptLayout> find_kept_mode(const DisplayLayout& now);

// Adds the record, first deleting every record under the same set size
// (left by runs whose display was changed by someone else since).
void keep_mode(const DisplayLayout& now, const KeptLayout& kept);

// Deletes the record, all of its references.
void forget_kept_mode(const KeptLayout& kept);

}  // namespace platform
