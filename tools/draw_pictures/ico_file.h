// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a Windows icon file (.ico) holding one 32 x 32 picture in 16 colours:
// a 4-bit BMP colour image with a 1-bit transparency mask. Other sizes or
// depths, and PNG-compressed icons, are not written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "palette.h"

// The icon file's bytes, or nothing when the picture is not 32 x 32 with at
// most 16 opaque colours (a transparent index comes on top of those 16).
std::optional<std::vector<uint8_t>> ico_bytes(const IndexedPicture& picture);

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes,
                std::string& error);
