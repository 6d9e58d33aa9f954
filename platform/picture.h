// A decoded picture: pixels with alpha, and whether the source had a
// transparent colour. Copies share the immutable pixels, so a copy is cheap
// and independent of the original.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct DecodedImage {
  int width = 0;
  int height = 0;
  bool has_transparency = false;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, row by row
};

class TPicture {
 public:
  TPicture() = default;
  // A picture built into the program ("wiring.gif", "pylons.jpg", ...).
  // An unknown name or undecodable bytes give an empty picture.
  static TPicture BuiltIn(const std::string& name);
  static TPicture FromImage(DecodedImage image);

  void Assign(const TPicture& source) { *this = source; }
  bool Empty() const { return !image_; }
  int Width() const { return image_ ? image_->width : 0; }
  int Height() const { return image_ ? image_->height : 0; }
  bool HasTransparency() const { return image_ && image_->has_transparency; }
  // Every pixel wholly opaque or wholly clear (as GIF and JPEG give them), so
  // the pixels are already premultiplied; worked out once, when made.
  bool OpaqueOrClear() const { return opaque_or_clear_; }
  const DecodedImage* Image() const { return image_.get(); }

 private:
  std::shared_ptr<const DecodedImage> image_;
  bool opaque_or_clear_ = false;
};

// Decoders for GIF (giflib) and JPEG (libjpeg). They never exit the process:
// bad bytes give false and a message.
bool decode_gif(std::span<const std::uint8_t> bytes, DecodedImage& out,
                std::string& error);
bool decode_jpeg(std::span<const std::uint8_t> bytes, DecodedImage& out,
                 std::string& error);

namespace platform {
// Forgets the decoded built-in pictures, so that the next BuiltIn decodes
// again (for measuring a window's creation as the program's start does it).
// Pictures already handed out stay valid.
void forget_built_in_pictures();
}  // namespace platform
