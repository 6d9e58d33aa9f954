// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures' bytes, embedded in the program as toolkit
// resources. They are read in place; only a resource the build stored
// compressed is expanded, once, and kept for the run.
#include "platform/picture.h"

#include <QResource>
#include <map>

std::span<const std::uint8_t> platform::built_in_picture_bytes(
    const std::string& name) {
  const QResource resource(QStringLiteral(":/pictures/") +
                           QString::fromStdString(name));
  if (!resource.isValid() || resource.size() <= 0) return {};
  const auto as_bytes = [](const char* data, qint64 size) {
    return std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(data),
        static_cast<std::size_t>(size));
  };
  if (resource.compressionAlgorithm() == QResource::NoCompression)
    return as_bytes(reinterpret_cast<const char*>(resource.data()),
                    resource.size());
  static std::map<std::string, QByteArray> expanded;
  auto [it, fresh] = expanded.try_emplace(name);
  if (fresh) it->second = resource.uncompressedData();
  return as_bytes(it->second.constData(), it->second.size());
}
