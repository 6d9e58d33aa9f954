// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts, colours and text conversion on Windows. Fonts are asked for by
// face and height (negative: character height in pixels) in the Cyrillic
// character set the program's texts are written for; each is made once and
// kept for the program's life. Texts are measured and laid out in the font
// at its own height; they are shown in the font made at the form's scale.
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

// A memory DC for measuring, kept for the program's life.
HDC measuring_dc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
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

namespace {

// Outline faces are also measured at kScale times their size, which gives
// their design advances, free of the hinting at one pixel size.
constexpr int kScale = 64;

struct Measuring {
  HFONT font;
  int scale;  // 1 for a bitmap face, which has its one size
};

Measuring design_font(const TFont& font) {
  static std::map<FontKey, Measuring> fonts;
  const FontKey key = key_of(font);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  HDC dc = measuring_dc();
  HGDIOBJ old = SelectObject(dc, font_handle(font));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  Measuring m{font_handle(font), 1};
  if (tm.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR))
    m = {make_font(font, pixel_height(font) * kScale), kScale};
  fonts.emplace(key, m);
  return m;
}

double extent(HFONT font, const std::wstring& text) {
  if (text.empty()) return 0;
  HDC dc = measuring_dc();
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return size.cx;
}

}  // namespace

double drawn_width(const TFont& font, const std::wstring& text) {
  return extent(font_handle(font), text);
}

double break_width(const TFont& font, const std::wstring& text) {
  const Measuring m = design_font(font);
  return std::min(drawn_width(font, text), extent(m.font, text) / m.scale);
}

LineMetrics line_metrics(const TFont& font) {
  HDC dc = measuring_dc();
  HGDIOBJ old = SelectObject(dc, font_handle(font));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  return {static_cast<int>(tm.tmHeight), static_cast<int>(tm.tmAscent)};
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
