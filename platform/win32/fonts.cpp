// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts, colours and text conversion on Windows. Fonts are asked for by
// face and height (negative: character height in pixels) in the Cyrillic
// character set the program's texts are written for; each is made once and
// kept for the program's life. Texts are measured and laid out by the
// layer, in the built-in faces' own tables (platform/face_metrics.h); they
// are shown in the font made at the form's scale.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/win32/device_scale.h"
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

namespace {

HFONT make_font(const TFont& font, int height) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, font.italic ? TRUE : FALSE,
                     FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, widen(font.name).c_str());
}

// A positive height is in points, at the 96 pixels per inch the window was
// laid out for.
int pixel_height(const TFont& font) {
  return font.height < 0 ? font.height : -MulDiv(font.height, 96, 72);
}

using FontKey = std::tuple<std::string, int, bool>;
FontKey key_of(const TFont& font) {
  return {font.name, font.height, font.italic};
}

}  // namespace

HFONT font_handle(const TFont& font) {
  static std::map<FontKey, HFONT> fonts;
  const FontKey key = key_of(font);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  HFONT handle = make_font(font, pixel_height(font));
  fonts.emplace(key, handle);
  return handle;
}

HFONT device_font_handle(const TFont& font) {
  if (device_scale() == 1.0) return font_handle(font);
  // Made anew at the scaled character height, so that the glyphs are drawn
  // at the smaller size, not shrunk from the larger one.
  static std::map<std::pair<FontKey, int>, HFONT> fonts;
  const int own = pixel_height(font);
  const int height = own == 0 ? 0 : std::min(-1, -to_device(-own));
  const auto key = std::make_pair(key_of(font), height);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  HFONT handle = make_font(font, height);
  fonts.emplace(key, handle);
  return handle;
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
  return plain_rgb(color);
}
