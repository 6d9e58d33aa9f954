// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG writing through libjpeg's compressor, with a longjmp error handler
// (the library's own handler calls exit()).
#include "jpeg_file.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

struct ErrorTrap {
  // Must stay the first member: on_error receives only a pointer to this manager and casts it back
  // to the whole ErrorTrap.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error_exit never returns, so control jumps back to the setjmp in
// write_jpeg.
[[noreturn]] void on_error(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  (*info->err->format_message)(info, trap->message);
  std::longjmp(trap->jump, 1);
}

}  // namespace

bool write_jpeg(const std::string& path, const QImage& picture, int quality,
                std::string& error) {
  // Three bytes a pixel, matching the input_components and JCS_RGB set below.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot open " + path + " for writing";
    return false;
  }
  // Zeroed so that jpeg_destroy_compress finds nothing to free if creation itself fails.
  jpeg_compress_struct info{};
  ErrorTrap trap{};
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = on_error;
  // Has to be armed before the first libjpeg call that can fail.
  if (setjmp(trap.jump)) {
    error = std::string("libjpeg: ") + trap.message;
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = JDIMENSION(rgb.width());
  info.image_height = JDIMENSION(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space, so that comes first; it also resets the quality, so jpeg_set_quality
  // comes after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    auto* row =
        const_cast<JSAMPLE*>(rgb.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}
