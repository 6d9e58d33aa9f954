// SPDX-License-Identifier: GPL-3.0-or-later
// GIF writing and reading through giflib's whole-file calls (EGifSpew,
// DGifSlurp).
#include "gif_file.h"

#include <gif_lib.h>

#include <cstdlib>
#include <cstring>

namespace {

int colour_map_size(size_t colours) {
  int size = 2;
  while (size_t(size) < colours) size *= 2;
  return size;
}

std::string gif_error(const char* what, int code) {
  const char* text = GifErrorString(code);
  return std::string(what) + ": " + (text ? text : "unknown giflib error");
}

}  // namespace

bool write_gif(const std::string& path, const IndexedPicture& picture,
               std::string& error) {
  if (picture.colours.empty() || picture.colours.size() > 256) {
    error = "a GIF needs 1 to 256 colours";
    return false;
  }
  int code = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &code);
  if (!gif) {
    error = gif_error("cannot open for writing", code);
    return false;
  }
  // Without this the header says GIF87a, which has no transparency.
  EGifSetGifVersion(gif, true);

  const int map_size = colour_map_size(picture.colours.size());
  ColorMapObject* map = GifMakeMapObject(map_size, nullptr);
  for (int i = 0; i < map_size; ++i) {
    const QRgb c =
        size_t(i) < picture.colours.size() ? picture.colours[size_t(i)] : 0u;
    map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)),
                                  GifByteType(qBlue(c))};
  }
  gif->SWidth = picture.width;
  gif->SHeight = picture.height;
  gif->SColorResolution = 8;
  gif->SBackGroundColor = picture.transparent >= 0 ? picture.transparent : 0;
  gif->AspectByte = 0;
  gif->SColorMap = map;

  SavedImage* frame = GifMakeSavedImage(gif, nullptr);
  frame->ImageDesc =
      GifImageDesc{0, 0, picture.width, picture.height, false, nullptr};
  // giflib frees the raster with free() when it closes the file.
  frame->RasterBits =
      static_cast<GifByteType*>(std::malloc(picture.pixels.size()));
  std::memcpy(frame->RasterBits, picture.pixels.data(), picture.pixels.size());

  if (picture.transparent >= 0) {
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0,
                             picture.transparent};
    EGifGCBToSavedExtension(&gcb, gif, 0);
  }
  // EGifSpew closes the file and frees `gif`, also on failure.
  if (EGifSpew(gif) == GIF_ERROR) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::optional<IndexedPicture> read_gif(const std::string& path,
                                       std::string& error) {
  int code = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
  if (!gif) {
    error = gif_error("cannot open", code);
    return std::nullopt;
  }
  std::optional<IndexedPicture> result;
  if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
    error = gif_error("cannot decode", gif->Error);
  } else {
    const SavedImage& frame = gif->SavedImages[0];
    const ColorMapObject* map =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    IndexedPicture picture;
    picture.width = gif->SWidth;
    picture.height = gif->SHeight;
    for (int i = 0; map && i < map->ColorCount; ++i)
      picture.colours.push_back(
          qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    GraphicsControlBlock gcb;
    if (DGifSavedExtensionToGCB(gif, 0, &gcb) == GIF_OK)
      picture.transparent = gcb.TransparentColor;
    // Pixels outside the frame take the transparent index, or 0.
    picture.pixels.assign(
        size_t(picture.width) * size_t(picture.height),
        uint8_t(picture.transparent >= 0 ? picture.transparent : 0));
    const GifImageDesc& d = frame.ImageDesc;
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const int px = d.Left + x, py = d.Top + y;
        if (px < picture.width && py < picture.height)
          picture.pixels[size_t(py) * size_t(picture.width) + size_t(px)] =
              frame.RasterBits[size_t(y) * size_t(d.Width) + size_t(x)];
      }
    result = std::move(picture);
  }
  DGifCloseFile(gif, &code);
  return result;
}
