// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/fitted_font.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "platform/ext_controls.h"
#include "platform/std_controls.h"
#include "platform/win32/device_scale.h"

namespace platform {
namespace {

// Below this character height no text is legible: a line is drawn there,
// condensed if it must be, rather than smaller still.
constexpr int kLeastHeight = 6;

// The outline cut of the bitmap face, on every Windows from 2000 on.
constexpr wchar_t kOutlineSansSerif[] = L"Microsoft Sans Serif";

HDC measuring_dc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

HFONT make(const TFont& font, const std::wstring& face, int height) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, font.italic ? TRUE : FALSE,
                     FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// A font made once per face, style and height.
HFONT kept_font(const TFont& font, const std::wstring& face, int height) {
  static std::map<std::tuple<std::wstring, bool, int>, HFONT> fonts;
  const auto key = std::make_tuple(face, font.italic, height);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  HFONT handle = make(font, face, height);
  fonts.emplace(key, handle);
  return handle;
}

// How far right a line's letters reach when drawn as the renderer places
// them (which at small sizes can run past the measured advances: up to
// 4 % under Wine), found by drawing it once into a bitmap of its own.
long ink_right(HDC dc, const std::wstring& line, long extent, long cell) {
  const int w = static_cast<int>(extent + cell * 2 + 8);
  const int h = static_cast<int>(cell);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return extent;
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all{0, 0, w, h};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  ExtTextOutW(dc, 0, 0, 0, nullptr, line.data(), static_cast<UINT>(line.size()),
              nullptr);
  GdiFlush();
  long right = 0;
  const auto* pixel = static_cast<const std::uint32_t*>(bits);
  for (int y = 0; y < h; ++y)
    for (int x = w - 1; x >= right; --x)
      if ((pixel[y * w + x] & 0xFFFFFF) != 0xFFFFFF) {
        right = x + 1;
        break;
      }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  return right;
}

bool fits(HFONT handle, const std::vector<std::wstring>& lines,
          const TextRoom& room, bool& fixed_size) {
  HDC dc = measuring_dc();
  HGDIOBJ old = SelectObject(dc, handle);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  fixed_size = !(tm.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR));
  bool ok = room.cell_height <= 0 || tm.tmHeight <= room.cell_height;
  if (ok && room.body_height > 0) {
    GLYPHMETRICS glyph{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutlineW(dc, L'о', GGO_METRICS, &glyph, 0, nullptr,
                         &identity) != GDI_ERROR)
      ok = static_cast<int>(glyph.gmBlackBoxY) <= room.body_height;
  }
  for (const std::wstring& line : lines) {
    if (!ok) break;
    if (line.empty()) continue;
    SIZE size{};
    GetTextExtentPoint32W(dc, line.data(), static_cast<int>(line.size()),
                          &size);
    ok = size.cx <= room.width &&
         ink_right(dc, line, size.cx, tm.tmHeight) <= room.width;
  }
  SelectObject(dc, old);
  return ok;
}

}  // namespace

long line_reach(HFONT font, const std::wstring& line) {
  if (line.empty()) return 0;
  HDC dc = measuring_dc();
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SIZE size{};
  GetTextExtentPoint32W(dc, line.data(), static_cast<int>(line.size()), &size);
  const long reach = ink_right(dc, line, size.cx, tm.tmHeight);
  SelectObject(dc, old);
  return reach;
}

// The search below, for one font, texts and room.
static HFONT search_fitted_font(const TFont& font,
                                const std::vector<std::wstring>& lines,
                                const TextRoom& room) {
  HFONT scaled = device_font_handle(font);
  bool fixed_size = false;
  if (fits(scaled, lines, room, fixed_size)) return scaled;
  LOGFONTW asked{};
  GetObjectW(scaled, sizeof asked, &asked);
  const int height = -asked.lfHeight;  // the scaled character height
  std::wstring face = widen(font.name);
  for (int h = height - 1; h >= kLeastHeight; --h) {
    // A bitmap face shows its one smallest size at every height below it.
    if (fixed_size) face = kOutlineSansSerif;
    HFONT smaller = kept_font(font, face, -h);
    if (fits(smaller, lines, room, fixed_size)) return smaller;
  }
  return kept_font(font, face, -kLeastHeight);
}

HFONT fitted_font(const TFont& font, const std::vector<std::wstring>& lines,
                  const TextRoom& room) {
  if (device_scale() == 1.0) return font_handle(font);
  // Found once per face, texts, room and scale: every paint asks again.
  using Key = std::tuple<std::string, int, bool, std::vector<std::wstring>, int,
                         int, int, double>;
  static std::map<Key, HFONT> found;
  Key key{font.name,  font.height,      font.italic,      lines,
          room.width, room.cell_height, room.body_height, device_scale()};
  if (auto it = found.find(key); it != found.end()) return it->second;
  HFONT handle = search_fitted_font(font, lines, room);
  found.emplace(std::move(key), handle);
  return handle;
}

HFONT label_font(const TLabel& label) {
  const RECT r = to_device(bounds_rect(label));
  return fitted_font(label.Font(), native_state(label).lines,
                     {.width = r.right - r.left});
}

HFONT speed_button_font(const TSpeedButton& button) {
  const RECT r = to_device(bounds_rect(button));
  return fitted_font(
      button.Font(), {widen(button.Text())},
      {.width = r.right - r.left - 4, .cell_height = r.bottom - r.top - 2});
}

HFONT window_font(const TControl& control) {
  if (!dynamic_cast<const TButton*>(&control) || device_scale() == 1.0)
    return device_font_handle(control.Font());
  const RECT r = to_device(bounds_rect(control));
  // The border's pixel, the gap of 2 and the frame's pixel on each side.
  constexpr int kFrameInset = 4;
  const TextRoom room{.width = r.right - r.left - 2 * kFrameInset,
                      .body_height = r.bottom - r.top - 2 * kFrameInset};
  return fitted_font(control.Font(), {widen(control.Text())}, room);
}

}  // namespace platform
