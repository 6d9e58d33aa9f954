// Fonts and colours as the toolkit draws them. Families the machine lacks
// are replaced by their metric twins, so texts keep the widths they were
// laid out for.
#include <QFontDatabase>

#include "platform/qt/peer.h"

namespace platform {
namespace {

QString installed_family(const std::string& name) {
  static const std::pair<const char*, const char*> kTwins[] = {
      {"MS Sans Serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Arial Unicode MS", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
  };
  const QString family = QString::fromStdString(name);
  if (QFontDatabase::hasFamily(family)) return family;
  for (const auto& [wanted, twin] : kTwins)
    if (name == wanted && QFontDatabase::hasFamily(twin)) return twin;
  return family;
}

}  // namespace

QFont to_qfont(const TFont& font) {
  QFont f(installed_family(font.name));
  if (font.height < 0)
    f.setPixelSize(-font.height);
  else if (font.height > 0)
    f.setPointSize(font.height);
  f.setItalic(font.italic);
  f.setStyleStrategy(QFont::PreferDefault);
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
  const auto c = static_cast<std::uint32_t>(color);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
