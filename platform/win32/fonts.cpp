// Fonts, colours and text conversion on Windows. Fonts are asked for by
// face and height (negative: character height in pixels) in the Cyrillic
// character set the program's texts are written for; each is made once and
// kept for the program's life.
#include <cmath>
#include <map>
#include <tuple>

#include "platform/win32/peer.h"

namespace platform {

std::wstring widen(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                    static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                      out.data(), n);
  return out;
}

std::string narrow(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(),
                                    static_cast<int>(utf16.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                      out.data(), n, nullptr, nullptr);
  return out;
}

HFONT font_handle(const TFont& font) {
  using Key = std::tuple<std::string, int, bool>;
  static std::map<Key, HFONT> fonts;
  const Key key{font.name, font.height, font.italic};
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  // A positive height is in points, at the 96 pixels per inch the window
  // was laid out for.
  const int height =
      font.height < 0 ? font.height : -MulDiv(font.height, 96, 72);
  HFONT handle = CreateFontW(
      height, 0, 0, 0, FW_NORMAL, font.italic ? TRUE : FALSE, FALSE, FALSE,
      RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
      DEFAULT_PITCH | FF_DONTCARE, widen(font.name).c_str());
  fonts.emplace(key, handle);
  return handle;
}

namespace {

// A memory DC for measuring, kept for the program's life.
HDC measuring_dc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

}  // namespace

LineMetrics line_metrics(const TFont& font) {
  HDC dc = measuring_dc();
  HGDIOBJ old = SelectObject(dc, font_handle(font));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  return {static_cast<int>(tm.tmHeight), static_cast<int>(tm.tmAscent)};
}

double text_width(HFONT font, const std::wstring& text) {
  if (text.empty()) return 0;
  HDC dc = measuring_dc();
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return size.cx;
}

COLORREF to_colorref(TColor color) {
  const std::uint32_t rgb = resolve_color(color);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace platform

// System colours are the system's own, as the user's settings have them.
std::uint32_t resolve_color(TColor color) {
  if (color & clSystemColor) {
    const COLORREF c = GetSysColor(color & 0xFF);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
  }
  const auto c = static_cast<std::uint32_t>(color);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
