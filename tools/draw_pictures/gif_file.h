// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an indexed picture as a one-frame GIF89a file with giflib, and reads
// such a file back. A transparent index is carried by a Graphics Control
// Extension. Animation, interlacing and local colour maps are not used.
#pragma once

#include <optional>
#include <string>

#include "palette.h"

// Writes `picture` to `path`; on failure returns false and describes it in
// `error`.
bool write_gif(const std::string& path, const IndexedPicture& picture,
               std::string& error);

// Reads the first frame of the GIF at `path`, honouring its transparent colour.
std::optional<IndexedPicture> read_gif(const std::string& path,
                                       std::string& error);
