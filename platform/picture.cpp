// Pictures: made from decoded pixels, and the built-in ones decoded from the
// program's own bytes once per name and shared by every image that shows
// them.
#include "platform/picture.h"

#include <algorithm>
#include <map>

#include "platform/built_in_bytes.h"

namespace {

std::map<std::string, TPicture>& built_in_cache() {
  static std::map<std::string, TPicture> cache;
  return cache;
}

}  // namespace

void platform::forget_built_in_pictures() { built_in_cache().clear(); }

TPicture TPicture::FromImage(DecodedImage image) {
  TPicture p;
  p.opaque_or_clear_ = std::all_of(
      image.argb.begin(), image.argb.end(),
      [](std::uint32_t px) { return px >= 0xFF000000u || px == 0; });
  p.image_ = std::make_shared<const DecodedImage>(std::move(image));
  return p;
}

TPicture TPicture::BuiltIn(const std::string& name) {
  auto& cache = built_in_cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const std::vector<std::uint8_t> bytes = platform::built_in_bytes(name);
  if (bytes.empty()) return {};
  DecodedImage image;
  std::string error;
  const bool ok = name.ends_with(".jpg") ? decode_jpeg(bytes, image, error)
                                         : decode_gif(bytes, image, error);
  if (!ok) return {};
  TPicture picture = FromImage(std::move(image));
  cache.emplace(name, picture);
  return picture;
}
