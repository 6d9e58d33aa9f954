// SPDX-License-Identifier: GPL-3.0-or-later
// GIF writing through giflib's line calls, which leave nothing allocated
// once the file is closed, and reading through its whole-file call
// (DGifSlurp).
#include "gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace {

// Rounds up to a power of two, the only table sizes GIF can store and GifMakeMapObject accepts: 1
// colour gives 2, 5 give 8, and 256 stays 256.
int colour_map_size(size_t colours) {
  int size = 2;
  while (size_t(size) < colours) size *= 2;
  return size;
}

// GifErrorString returns null for a code it does not know, and a null pointer must not reach the
// string concatenation.
std::string gif_error(const char* what, int code) {
  const char* text = GifErrorString(code);
  return std::string(what) + ": " + (text ? text : "unknown giflib error");
}

}  // namespace

// The calls follow the order of the blocks in the file: screen descriptor with the global colour
// map, optional extension, image descriptor, rows, trailer. `ok` carries the first failure
// forward, so later blocks are skipped but the close still runs.
bool write_gif(const std::string& path, const IndexedPicture& picture,
               std::string& error) {
  if (picture.colours.empty() || picture.colours.size() > 256) {
    error = "a GIF needs 1 to 256 colours";
    return false;
  }
  // The row loop below takes iterators into `pixels` without further checks, so it relies on this
  // exact size.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
    error = "a GIF needs one index for each pixel";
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
    // Entries beyond the picture's own colours are padded with black: with 5 colours in a map of
    // 8, entries 5 to 7.
    const QRgb c =
        size_t(i) < picture.colours.size() ? picture.colours[size_t(i)] : 0u;
    map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)),
                                  GifByteType(qBlue(c))};
  }
  // The screen keeps its own copy of the colour map.
  bool ok =
      EGifPutScreenDesc(gif, picture.width, picture.height, 8,
                        picture.transparent >= 0 ? picture.transparent : 0,
                        map) == GIF_OK;
  GifFreeMapObject(map);
  // A negative index means no transparency, and then no extension is written. The block applies to
  // the image that follows it, so it has to precede the image descriptor.
  if (ok && picture.transparent >= 0) {
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0,
                             picture.transparent};
    GifByteType extension[4];
    EGifGCBToExtension(&gcb, extension);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
  }
  // The null local map makes the frame use the screen's colour map.
  ok = ok && EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false,
                              nullptr) == GIF_OK;
  // EGifPutLine masks the indices of its line in place: each row goes
  // through a copy.
  std::vector<GifByteType> line(size_t(picture.width));
  for (int y = 0; ok && y < picture.height; ++y) {
    const auto row = picture.pixels.begin() +
                     std::ptrdiff_t(size_t(y) * size_t(picture.width));
    std::copy(row, row + picture.width, line.begin());
    ok = EGifPutLine(gif, line.data(), picture.width) == GIF_OK;
  }
  // Closing writes the trailer and frees `gif`, also after a failure.
  ok = EGifCloseFile(gif, &code) == GIF_OK && ok;
  if (!ok) error = "cannot write " + path;
  return ok;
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
  // The count check guards the access to SavedImages[0] below.
  if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
    error = gif_error("cannot decode", gif->Error);
  } else {
    const SavedImage& frame = gif->SavedImages[0];
    // A frame's own map takes precedence over the screen's. If neither exists, `map` is null and
    // the colour list gets no entries.
    const ColorMapObject* map =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    IndexedPicture picture;
    picture.width = gif->SWidth;
    picture.height = gif->SHeight;
    for (int i = 0; map && i < map->ColorCount; ++i)
      picture.colours.push_back(
          qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    GraphicsControlBlock gcb;
    // The call fails when the frame has no control block, and `transparent` then keeps its
    // default. A block without the transparency flag yields -1.
    if (DGifSavedExtensionToGCB(gif, 0, &gcb) == GIF_OK)
      picture.transparent = gcb.TransparentColor;
    // Pixels outside the frame take the transparent index, or 0.
    picture.pixels.assign(
        size_t(picture.width) * size_t(picture.height),
        uint8_t(picture.transparent >= 0 ? picture.transparent : 0));
    // The frame may be smaller than the screen, or stick out of it. On a screen 5 wide, a frame
    // with Left 2 and Width 4 loses its last column, since 2 + 3 = 5 is outside.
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
  // This frees the maps and rasters that `frame` and `map` point into; `result` holds its own
  // copies.
  DGifCloseFile(gif, &code);
  return result;
}
