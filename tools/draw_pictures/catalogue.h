// SPDX-License-Identifier: GPL-3.0-or-later
// The list of every picture file the tool writes: its name, size, kind
// (GIF with or without a transparent colour, JPEG, or the icon), the colour
// it is flattened over, and the function that draws it. Writing happens in
// write_picture; the drawings themselves live in their own files.
#pragma once

#include <QImage>
#include <QRgb>
#include <string>
#include <vector>

enum class FileKind { TransparentGif, OpaqueGif, Jpeg, Icon };

struct PictureEntry {
  const char* file;  // name inside the pictures folder
  int width;
  int height;
  FileKind kind;
  QRgb matte;  // what the picture's edges are flattened over
  QImage (*draw)();
};

const std::vector<PictureEntry>& picture_catalogue();

// The desktop's icons: the application icon at each of these sizes as
// NxN.png (32 × 32 the 16-colour drawing, the others drawn smoothly) and
// as scalable.svg, written into `folder`.
inline constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
bool write_desktop_icons(const std::string& folder, std::string& error);

// Draws the entry and writes it into `folder`; the icon also writes `ico_path`.
bool write_picture(const PictureEntry& entry, const std::string& folder,
                   const std::string& ico_path, std::string& error);
