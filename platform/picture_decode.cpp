// GIF decoding with giflib and JPEG decoding with libjpeg, from memory.
// Neither library may end the process: giflib reports errors by code, and
// libjpeg's error exit is replaced by a longjmp back to the decoder.
#include <gif_lib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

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

// giflib's own line decoder walks each code's chain of prefixes twice per
// pixel, which for the window's pictures costs more than the rest of the
// window's creation. Here giflib reads the file's blocks and the image
// data is expanded by copying: every code's string already stands in the
// output where it first appeared, so a code is a (start, length) there.
// Bad data never writes outside the output; it just ends the image early.
void expand_lzw(std::span<const std::uint8_t> data, int min_code_size,
                std::vector<std::uint8_t>& pixels) {
  constexpr int kMaxCodes = 4096;
  struct Entry {
    std::uint32_t start;
    std::uint32_t length;
  };
  static thread_local Entry table[kMaxCodes];
  const int clear = 1 << min_code_size;
  const int end_code = clear + 1;
  int next = clear + 2;
  int code_size = min_code_size + 1;
  std::size_t out = 0;
  const std::size_t total = pixels.size();
  bool have_previous = false;
  Entry previous{};

  std::uint32_t bits = 0;
  int bit_count = 0;
  std::size_t in = 0;
  while (out < total) {
    while (bit_count < code_size && in < data.size()) {
      bits |= std::uint32_t{data[in++]} << bit_count;
      bit_count += 8;
    }
    if (bit_count < code_size) break;
    const int code = static_cast<int>(bits & ((1u << code_size) - 1));
    bits >>= code_size;
    bit_count -= code_size;

    if (code == clear) {
      next = clear + 2;
      code_size = min_code_size + 1;
      have_previous = false;
      continue;
    }
    if (code == end_code) break;

    Entry current{static_cast<std::uint32_t>(out), 0};
    if (code < clear) {
      pixels[out] = static_cast<std::uint8_t>(code);
      current.length = 1;
    } else if (have_previous && code < next) {
      const Entry& e = table[code];
      current.length = static_cast<std::uint32_t>(
          std::min<std::size_t>(e.length, total - out));
      std::memcpy(&pixels[out], &pixels[e.start], current.length);
    } else if (have_previous && code == next) {
      // The previous string and its own first pixel.
      const std::size_t n =
          std::min<std::size_t>(previous.length + std::size_t{1}, total - out);
      std::memcpy(&pixels[out], &pixels[previous.start], n - 1);
      if (n > previous.length)
        pixels[out + previous.length] = pixels[previous.start];
      current.length = static_cast<std::uint32_t>(n);
    } else {
      break;  // a code not yet defined
    }
    if (have_previous && next < kMaxCodes) {
      // The previous string and the first pixel of this one, which follows
      // it in the output.
      table[next++] = {previous.start, previous.length + 1};
      if (next == (1 << code_size) && code_size < 12) ++code_size;
    }
    previous = current;
    have_previous = true;
    out += current.length;
  }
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

  // The records up to the first image: its control block (transparency)
  // and its compressed data.
  GraphicsControlBlock gcb{};
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  std::vector<std::uint8_t> data;
  int min_code_size = 0;
  for (bool have_image = false; !have_image;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR)
      return fail("cannot read GIF");
    if (type == TERMINATE_RECORD_TYPE) return fail("GIF has no image");
    if (type == EXTENSION_RECORD_TYPE) {
      int ext_code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif, &ext_code, &ext) == GIF_ERROR)
        return fail("cannot read GIF");
      if (ext && ext_code == GRAPHICS_EXT_FUNC_CODE &&
          DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_ERROR)
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
      while (ext)
        if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR)
          return fail("cannot read GIF");
    } else if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR) return fail("cannot read GIF");
      GifByteType* block = nullptr;
      if (DGifGetCode(gif, &min_code_size, &block) == GIF_ERROR)
        return fail("cannot read GIF");
      while (block) {
        data.insert(data.end(), block + 1, block + 1 + block[0]);
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
          return fail("cannot read GIF");
      }
      have_image = true;
    }
  }
  const GifImageDesc& d = gif->Image;
  const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
  if (!map) return fail("GIF has no colour map");
  if (min_code_size < 1 || min_code_size > 11)
    return fail("GIF has a bad code size");

  const int w = gif->SWidth;
  const int h = gif->SHeight;
  if (w <= 0 || h <= 0 || d.Left < 0 || d.Top < 0 || d.Width < 0 ||
      d.Height < 0 || d.Left + d.Width > w || d.Top + d.Height > h)
    return fail("GIF frame outside its screen");
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(d.Width) *
                                    d.Height);
  expand_lzw(data, min_code_size, indices);
  // Interlaced rows come in four passes: every 8th from 0, every 8th from
  // 4, every 4th from 2, every 2nd from 1.
  std::vector<int> row_of(static_cast<std::size_t>(d.Height));
  if (d.Interlace) {
    int n = 0;
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = first; y < d.Height; y += step) row_of[n++] = y;
  } else {
    for (int y = 0; y < d.Height; ++y) row_of[y] = y;
  }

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
  for (int n = 0; n < d.Height; ++n) {
    const std::uint8_t* in = indices.data() + std::size_t{1} * n * d.Width;
    std::uint32_t* row = out.argb.data() +
                         static_cast<std::size_t>(d.Top + row_of[n]) * w +
                         d.Left;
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
