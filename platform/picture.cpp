// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and the built-in picture store, with no toolkit: a picture's
// source holds its size and, once decoded, its pixels; the store reads a
// built-in picture's header when it is first named and leaves the pixels
// until they are first drawn or the backend asks for the rest.
#include "platform/picture.h"

#include <algorithm>
#include <map>
#include <optional>

struct TPicture::Source {
  int width = 0;
  int height = 0;
  // Undecoded bytes (built-in pictures); empty once decoded or failed.
  std::span<const std::uint8_t> bytes;
  bool jpeg = false;
  std::optional<DecodedImage> image;  // set once decoded
  bool opaque_or_clear = false;

  void Keep(DecodedImage decoded) {
    opaque_or_clear = decoded.opaque_or_clear ||
                      std::all_of(decoded.argb.begin(), decoded.argb.end(),
                                  [](std::uint32_t px) {
                                    return px >= 0xFF000000u || px == 0;
                                  });
    image.emplace(std::move(decoded));
    bytes = {};
  }

  const DecodedImage* Decode() {
    if (!image && !bytes.empty()) {
      DecodedImage decoded;
      std::string error;
      const bool ok = jpeg ? decode_jpeg(bytes, decoded, error)
                           : decode_gif(bytes, decoded, error);
      bytes = {};  // decoded or failed: never tried again
      if (ok) Keep(std::move(decoded));
    }
    return image ? &*image : nullptr;
  }
};

int TPicture::Width() const { return source_ ? source_->width : 0; }
int TPicture::Height() const { return source_ ? source_->height : 0; }
bool TPicture::Decoded() const { return source_ && source_->bytes.empty(); }

const DecodedImage* TPicture::Image() const {
  return source_ ? source_->Decode() : nullptr;
}

bool TPicture::HasTransparency() const {
  const DecodedImage* image = Image();
  return image && image->has_transparency;
}

bool TPicture::OpaqueOrClear() const {
  return Image() && source_->opaque_or_clear;
}

TPicture TPicture::FromImage(DecodedImage image) {
  TPicture p;
  p.source_ = std::make_shared<Source>();
  p.source_->width = image.width;
  p.source_->height = image.height;
  p.source_->Keep(std::move(image));
  return p;
}

namespace {

std::map<std::string, TPicture, std::less<>>& built_in_store() {
  static std::map<std::string, TPicture, std::less<>> store;
  return store;
}

}  // namespace

TPicture TPicture::BuiltIn(const std::string& name) {
  auto& store = built_in_store();
  if (auto it = store.find(name); it != store.end()) return it->second;
  const std::span<const std::uint8_t> bytes =
      platform::built_in_picture_bytes(name);
  if (bytes.empty()) return {};
  auto source = std::make_shared<Source>();
  source->jpeg = name.ends_with(".jpg");
  const bool header = source->jpeg
                          ? read_jpeg_size(bytes, source->width, source->height)
                          : read_gif_size(bytes, source->width, source->height);
  if (!header) return {};
  source->bytes = bytes;
  TPicture picture;
  picture.source_ = std::move(source);
  store.emplace(name, picture);
  return picture;
}

void platform::decode_built_in_pictures() {
  for (auto& [name, picture] : built_in_store()) (void)picture.Image();
}

int platform::built_in_pictures_pending() {
  return static_cast<int>(
      std::count_if(built_in_store().begin(), built_in_store().end(),
                    [](const auto& entry) { return !entry.second.Decoded(); }));
}

void platform::forget_built_in_pictures() { built_in_store().clear(); }
