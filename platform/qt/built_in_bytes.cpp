// The built-in pictures' bytes on Qt: the files embedded as Qt resources
// under :/pictures/ (see lab_embed_pictures in sources.cmake).
#include "platform/built_in_bytes.h"

#include <QFile>

std::vector<std::uint8_t> platform::built_in_bytes(const std::string& name) {
  QFile file(QStringLiteral(":/pictures/") + QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}
