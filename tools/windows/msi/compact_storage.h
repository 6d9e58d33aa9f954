// SPDX-License-Identifier: GPL-3.0-or-later
// Rewrites a structured-storage file (an MSI database) into a fresh file
// holding only its live streams and storages, in the directory's order.
// Changing a database in place leaves the old sectors of every rewritten
// stream behind as free space; copied afresh, the file's bytes depend on
// its content alone, not on what it held before. It does not check or
// change the content.
#pragma once

#include <string>

// Replaces the file at path by its compacted copy; on failure leaves it as
// it was and returns what went wrong, else an empty string.
std::string compact_storage(const std::wstring& path);
