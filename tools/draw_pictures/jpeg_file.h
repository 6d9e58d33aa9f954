// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an RGB picture as a baseline JPEG file with libjpeg. Errors inside
// libjpeg are turned into a false result instead of ending the process.
#pragma once

#include <QImage>
#include <string>

bool write_jpeg(const std::string& path, const QImage& picture, int quality,
                std::string& error);
