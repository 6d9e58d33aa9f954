// GIF decoding with giflib and JPEG decoding with libjpeg, from memory.
// Neither library may end the process: giflib reports errors by code, and
// libjpeg's error exit is replaced by a longjmp back to the decoder.
#include <gif_lib.h>

#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <cstring>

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
  const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(length));
  if (n == 0) return 0;
  std::memcpy(buf, reader->bytes.data() + reader->pos, n);
  reader->pos += n;
  return static_cast<int>(n);
}

}  // namespace

bool decode_gif(std::span<const std::uint8_t> bytes, DecodedImage& out,
                std::string& error) {
  MemoryReader reader{bytes};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, read_from_memory, &code);
  if (!gif) {
    error = GifErrorString(code) ? GifErrorString(code) : "cannot open GIF";
    return false;
  }
  const auto fail = [&](const char* what) {
    error = what;
    DGifCloseFile(gif, &code);
    return false;
  };
  if (DGifSlurp(gif) != GIF_OK) return fail("cannot read GIF");
  if (gif->ImageCount < 1) return fail("GIF has no image");
  const SavedImage& frame = gif->SavedImages[0];
  const ColorMapObject* map =
      frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
  if (!map) return fail("GIF has no colour map");
  GraphicsControlBlock gcb{};
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  if (DGifSavedExtensionToGCB(gif, 0, &gcb) == GIF_ERROR)
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;  // no control block

  const int w = gif->SWidth;
  const int h = gif->SHeight;
  const GifImageDesc& d = frame.ImageDesc;
  if (w <= 0 || h <= 0 || d.Left < 0 || d.Top < 0 || d.Width < 0 ||
      d.Height < 0 || d.Left + d.Width > w || d.Top + d.Height > h)
    return fail("GIF frame outside its screen");
  out.width = w;
  out.height = h;
  out.has_transparency = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
  // Every index through one table: the transparent colour and indices
  // beyond the colour map are fully transparent.
  std::uint32_t argb_of[256] = {};
  for (int i = 0; i < map->ColorCount && i < 256; ++i) {
    if (i == gcb.TransparentColor) continue;
    const GifColorType& c = map->Colors[i];
    argb_of[i] = 0xFF000000u | (std::uint32_t{c.Red} << 16) |
                 (std::uint32_t{c.Green} << 8) | c.Blue;
  }
  out.argb.assign(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < d.Height; ++y) {
    const GifByteType* in = frame.RasterBits + std::size_t{1} * y * d.Width;
    std::uint32_t* row =
        out.argb.data() + static_cast<std::size_t>(d.Top + y) * w + d.Left;
    for (int x = 0; x < d.Width; ++x) row[x] = argb_of[in[x]];
  }
  DGifCloseFile(gif, &code);
  return true;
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

bool decode_jpeg(std::span<const std::uint8_t> bytes, DecodedImage& out,
                 std::string& error) {
  // Everything with a destructor lives outside the setjmp region.
  std::vector<std::uint32_t> pixels;
  std::vector<JSAMPLE> row;
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpeg_error_exit;
  err.mgr.emit_message = jpeg_quiet;
  if (setjmp(err.jump)) {
    error = err.message;
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const auto w = static_cast<int>(cinfo.output_width);
  const auto h = static_cast<int>(cinfo.output_height);
  pixels.resize(static_cast<std::size_t>(w) * h);
  row.resize(static_cast<std::size_t>(w) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    const auto y = cinfo.output_scanline;
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < w; ++x) {
      const JSAMPLE* px = &row[static_cast<std::size_t>(x) * 3];
      pixels[static_cast<std::size_t>(y) * w + x] =
          0xFF000000u | (std::uint32_t{px[0]} << 16) |
          (std::uint32_t{px[1]} << 8) | px[2];
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  out.width = w;
  out.height = h;
  out.has_transparency = false;
  out.argb = std::move(pixels);
  return true;
}
