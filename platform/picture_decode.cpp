// SPDX-License-Identifier: GPL-3.0-or-later
// GIF decoding with giflib and JPEG decoding with libjpeg, from memory,
// each straight into the picture's final pixels, and the two headers' sizes.
// Neither library may end the process: giflib reports errors by code, and
// libjpeg's error exit is replaced by a longjmp back to the decoder. No
// toolkit here: every backend uses these.
#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/picture.h"

extern "C" {
#include <jpeglib.h>
}

namespace {

struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;
};

int read_from_memory(GifFileType* gif, GifByteType* buf, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  const std::size_t left = reader->bytes.size() - reader->pos;
  const std::size_t n =
      std::min<std::size_t>(left, static_cast<std::size_t>(length));
  if (n == 0) return 0;
  std::memcpy(buf, reader->bytes.data() + reader->pos, n);
  reader->pos += n;
  return static_cast<int>(n);
}

// Above zero and within the bound on both sides.
bool accepted_size(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= platform::kMaxPictureSide &&
         height <= platform::kMaxPictureSide;
}

std::string too_large(const char* what, std::int64_t width,
                      std::int64_t height) {
  return std::string(what) + " " + std::to_string(width) + " x " +
         std::to_string(height) + " is larger than " +
         std::to_string(platform::kMaxPictureSide) + " x " +
         std::to_string(platform::kMaxPictureSide);
}

}  // namespace

// The GIF's first image, read line by line with giflib's line API: each
// line's colour indices land in the last quarter of the line's own pixels
// and are expanded from the left, so an index is always read before its
// bytes are overwritten and no other buffer is needed.
bool decode_gif(std::span<const std::uint8_t> bytes, DecodedImage& out,
                std::string& error) {
  MemoryReader reader{bytes};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, read_from_memory, &code);
  if (!gif) {
    error = GifErrorString(code) ? GifErrorString(code) : "cannot open GIF";
    return false;
  }
  const auto fail = [&](std::string what) {
    error = std::move(what);
    DGifCloseFile(gif, &code);
    return false;
  };
  const int w = gif->SWidth;
  const int h = gif->SHeight;
  if (w > 0 && h > 0 && !accepted_size(w, h))
    return fail(too_large("GIF screen", w, h));
  // The control block that comes before the first image, if any.
  GraphicsControlBlock gcb{};
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  for (;;) {
    if (DGifGetRecordType(gif, &record) != GIF_OK)
      return fail("cannot read GIF");
    if (record == IMAGE_DESC_RECORD_TYPE) break;
    if (record == TERMINATE_RECORD_TYPE) return fail("GIF has no image");
    if (record != EXTENSION_RECORD_TYPE) continue;
    int function = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &function, &block) != GIF_OK)
      return fail("cannot read GIF");
    if (function == GRAPHICS_EXT_FUNC_CODE && block &&
        DGifExtensionToGCB(block[0], block + 1, &gcb) != GIF_OK)
      gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    while (block) {
      if (DGifGetExtensionNext(gif, &block) != GIF_OK)
        return fail("cannot read GIF");
    }
  }
  if (DGifGetImageDesc(gif) != GIF_OK) return fail("cannot read GIF");
  const GifImageDesc& d = gif->Image;
  const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
  if (!map) return fail("GIF has no colour map");
  if (w <= 0 || h <= 0 || d.Left < 0 || d.Top < 0 || d.Width < 0 ||
      d.Height < 0 || d.Left + d.Width > w || d.Top + d.Height > h)
    return fail("GIF frame outside its screen");
  // Every index through one table: the transparent colour and indices
  // beyond the colour map are fully transparent.
  std::uint32_t argb_of[256] = {};
  for (int i = 0; i < map->ColorCount && i < 256; ++i) {
    if (i == gcb.TransparentColor) continue;
    const GifColorType& c = map->Colors[i];
    argb_of[i] = 0xFF000000u | (std::uint32_t{c.Red} << 16) |
                 (std::uint32_t{c.Green} << 8) | c.Blue;
  }
  out.width = w;
  out.height = h;
  out.has_transparency = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
  out.opaque_or_clear = true;  // each table entry is opaque or 0
  out.argb.resize(static_cast<std::size_t>(w) * h);
  std::uint32_t* pixels = out.argb.data();
  // Whatever the image leaves of its screen is clear.
  const auto clear = [](std::uint32_t* from, std::size_t n) {
    std::fill(from, from + n, 0u);
  };
  if (d.Width < w || d.Height < h) {
    clear(pixels, static_cast<std::size_t>(w) * d.Top);
    for (int y = d.Top; y < d.Top + d.Height; ++y) {
      std::uint32_t* row = pixels + static_cast<std::size_t>(y) * w;
      clear(row, static_cast<std::size_t>(d.Left));
      clear(row + d.Left + d.Width,
            static_cast<std::size_t>(w - d.Left - d.Width));
    }
    clear(pixels + static_cast<std::size_t>(w) * (d.Top + d.Height),
          static_cast<std::size_t>(w) * (h - d.Top - d.Height));
  }
  // An interlaced image sends its lines in four passes.
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  const int passes = d.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int step = d.Interlace ? kStep[pass] : 1;
    for (int y = d.Interlace ? kStart[pass] : 0; y < d.Height; y += step) {
      std::uint32_t* row =
          pixels + static_cast<std::size_t>(d.Top + y) * w + d.Left;
      auto* indices = reinterpret_cast<GifPixelType*>(row) + 3 * d.Width;
      if (d.Width > 0 && DGifGetLine(gif, indices, d.Width) != GIF_OK)
        return fail("cannot read GIF");
      for (int x = 0; x < d.Width; ++x) row[x] = argb_of[indices[x]];
    }
  }
  DGifCloseFile(gif, &code);
  return true;
}

bool read_gif_size(std::span<const std::uint8_t> bytes, int& width,
                   int& height) {
  MemoryReader reader{bytes};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, read_from_memory, &code);
  if (!gif) return false;
  width = gif->SWidth;
  height = gif->SHeight;
  DGifCloseFile(gif, &code);
  return accepted_size(width, height);
}

namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jpeg_error_exit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void jpeg_quiet(j_common_ptr, int) {}

}  // namespace

namespace {

// One decompressor from memory with the error exit that longjmps back.
// Everything with a destructor lives outside the setjmp regions.
struct JpegReader {
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  explicit JpegReader(std::span<const std::uint8_t> bytes) {
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_error_exit;
    err.mgr.emit_message = jpeg_quiet;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(),
                 static_cast<unsigned long>(bytes.size()));
  }
  ~JpegReader() { jpeg_destroy_decompress(&cinfo); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
};

}  // namespace

// Each scanline is decompressed straight into its row of the final pixels:
// libjpeg-turbo writes 0xAARRGGBB words itself (in the machine's byte
// order); a plain IJG libjpeg writes RGB into the row's last three
// quarters, expanded from the left in place.
bool decode_jpeg(std::span<const std::uint8_t> bytes, DecodedImage& out,
                 std::string& error) {
  if (bytes.empty()) {
    error = "empty JPEG";
    return false;
  }
  JpegReader jpeg(bytes);
  jpeg_decompress_struct& cinfo = jpeg.cinfo;
  if (setjmp(jpeg.err.jump)) {
    error = jpeg.err.message;
    return false;
  }
  jpeg_read_header(&cinfo, TRUE);
  // Refused before libjpeg allocates anything for the size.
  if (!accepted_size(cinfo.image_width, cinfo.image_height)) {
    error = too_large("JPEG", cinfo.image_width, cinfo.image_height);
    return false;
  }
#ifdef JCS_EXTENSIONS
  constexpr bool kWords = true;
  cinfo.out_color_space =
      std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
#else
  constexpr bool kWords = false;
  cinfo.out_color_space = JCS_RGB;
#endif
  jpeg_start_decompress(&cinfo);
  const auto w = static_cast<int>(cinfo.output_width);
  const auto h = static_cast<int>(cinfo.output_height);
  out.argb.resize(static_cast<std::size_t>(w) * h);
  while (cinfo.output_scanline < cinfo.output_height) {
    std::uint32_t* row =
        out.argb.data() + static_cast<std::size_t>(cinfo.output_scanline) * w;
    auto* samples = reinterpret_cast<JSAMPLE*>(row);
    if (!kWords) samples += w;
    JSAMPROW rows[] = {samples};
    jpeg_read_scanlines(&cinfo, rows, 1);
    if (kWords) continue;
    for (int x = 0; x < w; ++x, samples += 3)
      row[x] = 0xFF000000u | (std::uint32_t{samples[0]} << 16) |
               (std::uint32_t{samples[1]} << 8) | samples[2];
  }
  jpeg_finish_decompress(&cinfo);
  out.width = w;
  out.height = h;
  out.has_transparency = false;
  out.opaque_or_clear = true;
  return true;
}

bool read_jpeg_size(std::span<const std::uint8_t> bytes, int& width,
                    int& height) {
  if (bytes.empty()) return false;
  JpegReader jpeg(bytes);
  if (setjmp(jpeg.err.jump)) return false;
  jpeg_read_header(&jpeg.cinfo, TRUE);
  width = static_cast<int>(jpeg.cinfo.image_width);
  height = static_cast<int>(jpeg.cinfo.image_height);
  return accepted_size(jpeg.cinfo.image_width, jpeg.cinfo.image_height);
}
