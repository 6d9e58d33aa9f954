// Built-in pictures: the bytes embedded in the program, decoded once per
// name and shared by every image that shows them.
#include "platform/picture.h"

#include <QFile>
#include <algorithm>
#include <map>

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
  QFile file(QStringLiteral(":/pictures/") + QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const std::span<const std::uint8_t> data(
      reinterpret_cast<const std::uint8_t*>(bytes.constData()),
      static_cast<std::size_t>(bytes.size()));
  DecodedImage image;
  std::string error;
  const bool ok = name.ends_with(".jpg") ? decode_jpeg(data, image, error)
                                         : decode_gif(data, image, error);
  if (!ok) return {};
  TPicture picture = FromImage(std::move(image));
  cache.emplace(name, picture);
  return picture;
}
