// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and colours as the toolkit draws them. Families the machine lacks
// are replaced by their metric twins, so texts keep the widths they were
// laid out for (the layer measures them in the twins' own tables,
// platform/face_metrics.h). The twins themselves are built into the
// program and registered when the machine lacks them, so the window looks
// the same on a machine without them, or with no fonts.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/font_twins.h"
#include "platform/qt/peer.h"

namespace platform {
namespace {

// The faces built into the program (resources/fonts, SIL OFL 1.1): the
// twins of the window's families, in the styles the window uses.
struct BuiltInFace {
  const char* family;
  const char* resource;
};

constexpr BuiltInFace kBuiltIn[] = {
    {"Liberation Sans", ":/fonts/LiberationSans-Regular.ttf"},
    {"Liberation Serif", ":/fonts/LiberationSerif-Italic.ttf"},
};

// The families the toolkit can draw, listed once, after the built-in faces
// the machine lacks have been registered. Listed once because
// QFontDatabase::hasFamily asks fontconfig for aliases on every call, which
// costs more than building the whole window.
const QStringList& families() {
  static const QStringList list = [] {
    const QStringList machine = QFontDatabase::families();
    bool registered = false;
    for (const BuiltInFace& face : kBuiltIn) {
      if (machine.contains(QLatin1String(face.family), Qt::CaseInsensitive))
        continue;
      QFile file(QLatin1String(face.resource));
      if (file.open(QIODevice::ReadOnly))
        registered |=
            QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0;
    }
    if (!registered) return machine;
    // With no face of its own, the machine has none for the toolkit's own
    // texts (the fields' menu) either.
    if (machine.isEmpty())
      QGuiApplication::setFont(QFont(QLatin1String(kBuiltIn[0].family)));
    return QFontDatabase::families();
  }();
  return list;
}

// Whether the toolkit has the family under this very name.
bool installed(const QString& family) {
  return families().contains(family, Qt::CaseInsensitive);
}

const FontTwin* find_twin(const std::string& name) {
  if (installed(QString::fromStdString(name))) return nullptr;
  const FontTwin* t = font_twin(name);
  return t && installed(QString::fromLatin1(t->twin)) ? t : nullptr;
}

// The twin standing in for the family, or nullptr when the machine has the
// family itself (or neither); found once per family.
const FontTwin* twin_for(const std::string& name) {
  static std::map<std::string, const FontTwin*, std::less<>> known;
  if (auto it = known.find(name); it != known.end()) return it->second;
  return known.emplace(name, find_twin(name)).first->second;
}

QString installed_family(const std::string& name) {
  const FontTwin* t = twin_for(name);
  return t ? QString::fromLatin1(t->twin) : QString::fromStdString(name);
}

}  // namespace

std::vector<std::string> missing_faces() {
  std::vector<std::string> missing;
  for (const BuiltInFace& face : kBuiltIn)
    if (!installed(QLatin1String(face.family))) missing.push_back(face.family);
  return missing;
}

QFont to_qfont(const TFont& font) {
  QFont f(installed_family(font.name));
  if (font.height < 0)
    f.setPixelSize(-font.height);
  else if (font.height > 0)
    f.setPointSize(font.height);
  f.setItalic(font.italic);
  f.setStyleStrategy(QFont::PreferDefault);
  // Outlines hinted vertically only, so advances keep the face's own
  // widths: as the desktop's usual setting (hintslight) draws them, and
  // whatever the machine's font configuration says, so texts keep the
  // widths and lines they were laid out for.
  f.setHintingPreference(QFont::PreferVerticalHinting);
  return f;
}

QColor to_qcolor(TColor color) {
  const std::uint32_t rgb = resolve_color(color);
  return QColor::fromRgb(rgb);
}

}  // namespace platform

std::uint32_t resolve_color(TColor color) {
  if (color & clSystemColor) {
    switch (color & 0xFF) {
      case 6:  // window frame
      case 7:  // menu text
      case 8:  // window text
      default:
        return 0x000000;
    }
  }
  return plain_rgb(color);
}
