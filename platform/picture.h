// SPDX-License-Identifier: GPL-3.0-or-later
// A picture: its size, known as soon as it is made, and its pixels with
// alpha, decoded the first time they are asked for. Copies share one source,
// so a copy is cheap, and whichever copy is drawn first decodes the pixels
// for all of them. The pixels never change once decoded.
//
// Built-in pictures come from a store that reads each one's header when it
// is first named (the size is all an image needs to lay itself out) and
// decodes it when it is first drawn, or when the backend asks for the rest
// once the window's first frame is on the screen. Nothing here names a
// toolkit; each backend supplies the embedded bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {
// An allocator whose resize leaves new elements uninitialised: decoders
// write every pixel themselves, so nothing clears the memory first.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <class U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
}  // namespace platform

struct DecodedImage {
  int width = 0;
  int height = 0;
  bool has_transparency = false;
  // 0xAARRGGBB, row by row.
  std::vector<std::uint32_t, platform::UninitializedAllocator<std::uint32_t>>
      argb;
  // Set by a decoder whose pixels are all wholly opaque or wholly clear (GIF
  // and JPEG give no other); false leaves the pixels to be looked at.
  bool opaque_or_clear = false;
};

class TPicture {
 public:
  TPicture() = default;
  // A picture built into the program ("wiring.gif", "pylons.jpg", ...).
  // An unknown name or bytes without a readable header give an empty
  // picture; bytes that fail later, while decoding, give no pixels.
  static TPicture BuiltIn(const std::string& name);
  static TPicture FromImage(DecodedImage image);

  void Assign(const TPicture& source) { *this = source; }
  bool Empty() const { return !source_; }
  // The size, from the header: asking for it decodes nothing.
  int Width() const;
  int Height() const;
  // Whether decoding is over: the pixels are there, or the bytes would not
  // decode.
  bool Decoded() const;
  // The pixels, decoded now if they were not yet; nullptr for an empty
  // picture or bytes that would not decode.
  const DecodedImage* Image() const;
  bool HasTransparency() const;
  // Every pixel wholly opaque or wholly clear (as GIF and JPEG give them), so
  // the pixels are already premultiplied; worked out once, when decoded.
  bool OpaqueOrClear() const;

  struct Source;

 private:
  std::shared_ptr<Source> source_;
};

namespace platform {
// The widest and tallest picture either decoder accepts; larger ones are
// refused like bad bytes. 4096 x 4096 ARGB pixels are 64 MB, the most a
// decoder allocates for one picture. The file's length would bound nothing
// useful: a GIF's screen is cleared wherever its image does not cover it,
// whatever its data, and an arithmetic-coded JPEG codes a plain block in a
// fraction of a bit.
inline constexpr int kMaxPictureSide = 4096;
}  // namespace platform

// Decoders for GIF (giflib) and JPEG (libjpeg). They never exit the process:
// bad bytes, and pictures over platform::kMaxPictureSide either way, give
// false and a message. Each writes the pixels straight into out.argb, every
// pixel once.
bool decode_gif(std::span<const std::uint8_t> bytes, DecodedImage& out,
                std::string& error);
bool decode_jpeg(std::span<const std::uint8_t> bytes, DecodedImage& out,
                 std::string& error);
// The picture's size from its header alone, without decoding the pixels:
// the GIF's logical screen, the JPEG's frame. False for bytes with no
// readable header or a size the decoders refuse.
bool read_gif_size(std::span<const std::uint8_t> bytes, int& width,
                   int& height);
bool read_jpeg_size(std::span<const std::uint8_t> bytes, int& width,
                    int& height);

namespace platform {
// The embedded bytes of a built-in picture, empty for an unknown name. They
// stay valid for the whole run. The program's build embeds them
// (resources/embed_pictures.cmake), the same way for every backend.
std::span<const std::uint8_t> built_in_picture_bytes(const std::string& name);
// The names of every built-in picture, in the order they were embedded.
std::vector<std::string> built_in_picture_names();

// Decodes every built-in picture named so far that is not decoded yet. The
// backend calls it once the window's first frame is on the screen.
void decode_built_in_pictures();
// How many built-in pictures named so far are still waiting to be decoded.
int built_in_pictures_pending();
// Forgets the built-in pictures, so that the next BuiltIn reads and decodes
// again (for measuring a window's creation as the program's start does it).
// Pictures already handed out stay valid.
void forget_built_in_pictures();
}  // namespace platform
