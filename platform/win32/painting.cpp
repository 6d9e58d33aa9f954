// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a windowed control's face and its graphic children with GDI.
// Children are drawn in creation order, so a later one lies over an
// earlier one; child windows (entry fields, buttons, frames) are clipped
// out and draw themselves above all of them. Pictures are drawn from our
// own decoder's pixels, their transparent colour clear (AlphaBlend), only
// where they are not clear and where the paint reaches, and copied where
// they are opaque, which blending would give alike.
// Everything is drawn on the form's scale (device_scale.h): bounds as laid
// out, drawn at their place on the screen, texts in the scaled fonts and
// pictures made smaller once per size (scaled_pixels.h), never stretched
// by the system.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/frame_face.h"
#include "platform/std_controls.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/drawn_areas.h"
#include "platform/win32/fitted_font.h"
#include "platform/win32/peer.h"
#include "platform/win32/scaled_pixels.h"

namespace platform {
namespace {

// One device-independent bitmap per decoded picture, premultiplied as
// AlphaBlend wants it, made while the window is idle (ready_next_picture)
// or else when first drawn, with the areas of it that are not clear
// (drawn_areas.h), the only ones drawn. The entry keeps the picture alive,
// so its pixels' address is never reused for another picture.
struct PictureBitmap {
  TPicture keep;
  HBITMAP bitmap;
  std::vector<PictureArea> areas;
};

// The picture's pixels premultiplied.
std::vector<std::uint32_t> premultiplied(const TPicture& picture) {
  const DecodedImage* image = picture.Image();
  if (picture.OpaqueOrClear()) return {image->argb.begin(), image->argb.end()};
  std::vector<std::uint32_t> out(image->argb.size());
  for (std::size_t i = 0; i < image->argb.size(); ++i) {
    const std::uint32_t px = image->argb[i];
    const std::uint32_t a = px >> 24;
    const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    out[i] = (a << 24) | (scale((px >> 16) & 0xFF) << 16) |
             (scale((px >> 8) & 0xFF) << 8) | scale(px & 0xFF);
  }
  return out;
}

HBITMAP make_bitmap(const std::vector<std::uint32_t>& pixels, int width,
                    int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits)
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
  return bitmap;
}

// The bitmaps made so far, by decoded picture and size on the screen.
using BitmapKey = std::tuple<const DecodedImage*, int, int>;
std::map<BitmapKey, PictureBitmap>& picture_bitmaps() {
  static std::map<BitmapKey, PictureBitmap> bitmaps;
  return bitmaps;
}

// The size a picture is drawn at: its own, on the screen's scale (at most
// what a bitmap may be).
SIZE shown_size(const TPicture& picture) {
  return {std::min(to_device(picture.Width()), 0x7FFF),
          std::min(to_device(picture.Height()), 0x7FFF)};
}

// The picture as shown at width × height: its own pixels at its own size,
// else made smaller once for that size. nullptr if it could not be decoded
// or the system made no bitmap.
const PictureBitmap* bitmap_of(const TPicture& picture, int width, int height) {
  auto& bitmaps = picture_bitmaps();
  const DecodedImage* image = picture.Image();
  if (!image) return nullptr;
  const BitmapKey key{image, width, height};
  auto it = bitmaps.find(key);
  if (it == bitmaps.end()) {
    std::vector<std::uint32_t> pixels = premultiplied(picture);
    if (width != image->width || height != image->height)
      pixels = scale_down_premultiplied(pixels, image->width, image->height,
                                        width, height);
    HBITMAP bitmap = make_bitmap(pixels, width, height);
    it = bitmaps
             .emplace(key, PictureBitmap{picture, bitmap,
                                         drawn_areas(pixels, width, height)})
             .first;
  }
  return it->second.bitmap ? &it->second : nullptr;
}

// `r` is the image's bounds as laid out.
void draw_image(HDC dc, const TImage& image, const RECT& r) {
  const TPicture& picture = image.Picture();
  if (picture.Empty()) return;
  const SIZE own = shown_size(picture);
  const int own_w = own.cx;
  const int own_h = own.cy;
  if (own_w <= 0 || own_h <= 0) return;
  const PictureBitmap* bitmap = bitmap_of(picture, own_w, own_h);
  if (!bitmap) return;
  // As much of the picture as the bounds hold, on the screen.
  const int w = std::min(
      own_w,
      to_device(r.left + std::min<int>(picture.Width(), r.right - r.left)) -
          to_device(r.left));
  const int h = std::min(
      own_h,
      to_device(r.top + std::min<int>(picture.Height(), r.bottom - r.top)) -
          to_device(r.top));
  if (w <= 0 || h <= 0) return;
  // What of it is shown and left to paint, in the bitmap's pixels: the
  // areas outside would draw nothing.
  const int x = to_device(r.left);
  const int y = to_device(r.top);
  RECT shown{0, 0, w, h};
  RECT clip{};
  const int clipping = GetClipBox(dc, &clip);
  if (clipping == NULLREGION) return;
  if (clipping != ERROR) {
    OffsetRect(&clip, -x, -y);
    IntersectRect(&shown, &shown, &clip);
  }
  if (IsRectEmpty(&shown)) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap->bitmap);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  for (const PictureArea& p : bitmap->areas) {
    RECT area{p.left, p.top, p.right, p.bottom};
    if (!IntersectRect(&area, &area, &shown)) continue;
    const int aw = area.right - area.left;
    const int ah = area.bottom - area.top;
    if (p.opaque)
      BitBlt(dc, x + area.left, y + area.top, aw, ah, source, area.left,
             area.top, SRCCOPY);
    else
      AlphaBlend(dc, x + area.left, y + area.top, aw, ah, source, area.left,
                 area.top, aw, ah, blend);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

// `bounds` as laid out: the lines' baselines are placed as laid out and
// then brought to the screen.
void draw_label(HDC dc, const TLabel& label, const RECT& bounds) {
  const std::vector<std::wstring>& lines = native_state(label).lines;
  const LineMetrics cell = label.LineCell();
  const RECT r = to_device(bounds);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  const int width = r.right - r.left;
  SelectObject(dc, label_font(label));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, to_colorref(label.Font().color));
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::wstring& line = lines[i];
    if (line.empty()) continue;
    const int baseline =
        to_device(bounds.top + static_cast<int>(i) * cell.height + cell.ascent);
    const int n = static_cast<int>(line.size());
    // A line wider than the label as drawn (it fits by its unhinted width,
    // or through the wrap allowance) is condensed to the label's width, as
    // narrow as the original face set it. Shown smaller, the font is
    // fitted first (fitted_font.h), so that no line needs it.
    std::vector<int> ends(line.size());
    SIZE size{};
    GetTextExtentExPointW(dc, line.data(), n, 0, nullptr, ends.data(), &size);
    if (size.cx > width) {
      const double scale = static_cast<double>(width) / size.cx;
      std::vector<INT> dx(line.size());
      int previous = 0;
      for (int k = 0; k < n; ++k) {
        const int end = static_cast<int>(std::lround(ends[k] * scale));
        dx[k] = end - previous;
        previous = end;
      }
      ExtTextOutW(dc, r.left, baseline, 0, nullptr, line.data(),
                  static_cast<UINT>(n), dx.data());
    } else {
      ExtTextOutW(dc, r.left, baseline, 0, nullptr, line.data(),
                  static_cast<UINT>(n), nullptr);
    }
  }
  RestoreDC(dc, saved);
}

void draw_shape(HDC dc, const TShape& shape, const RECT& r) {
  if (shape.Filled()) {
    SetDCBrushColor(dc, RGB(255, 255, 255));
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }
  SetDCBrushColor(dc, to_colorref(shape.Pen()));
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A speed button looks like a push button of the system's style.
void draw_speed_button(HDC dc, HWND hwnd, const TSpeedButton& button,
                       const RECT& r) {
  RECT face = r;
  const bool pressed = native_state(button).pressed;
  if (HTHEME theme = OpenThemeData(hwnd, L"BUTTON")) {
    DrawThemeBackground(theme, dc, BP_PUSHBUTTON,
                        pressed ? PBS_PRESSED : PBS_NORMAL, &face, nullptr);
    CloseThemeData(theme);
  } else {
    DrawFrameControl(dc, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  }
  const int saved = SaveDC(dc);
  const std::wstring text = widen(button.Text());
  SelectObject(dc, speed_button_font(button));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, to_colorref(button.Font().color));
  if (pressed) OffsetRect(&face, 1, 1);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  RestoreDC(dc, saved);
}

// A page frame's face as frame_face() places it, on the screen's scale.
void draw_frame(HDC dc, const TGroupBox& box, const RECT& client) {
  const FrameFace face = frame_face(box.Font());
  const int saved = SaveDC(dc);
  SelectObject(dc, device_font_handle(box.Font()));
  const int line_top = to_device(face.line_top);
  const HBRUSH brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
  SetDCBrushColor(dc, to_colorref(face.shadow));
  const RECT dark{0, line_top, client.right - 1, client.bottom - 1};
  FrameRect(dc, &dark, brush);
  SetDCBrushColor(dc, to_colorref(face.highlight));
  const RECT light{1, line_top + 1, client.right, client.bottom};
  FrameRect(dc, &light, brush);
  const std::wstring caption = widen(box.Text());
  if (!caption.empty()) {
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()),
                          &size);
    SetDCBrushColor(dc, to_colorref(box.Color()));
    const int left = to_device(face.caption_left);
    const RECT back{left, 0,
                    left + size.cx + to_device(2 * face.caption_padding),
                    to_device(face.caption_height)};
    FillRect(dc, &back, brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, to_colorref(box.Font().color));
    SetTextAlign(dc, TA_TOP | TA_LEFT);
    TextOutW(dc, to_device(face.caption_left + face.caption_padding), 0,
             caption.data(), static_cast<int>(caption.size()));
  }
  RestoreDC(dc, saved);
}

}  // namespace

void paint_container(const TWinControl& owner, HDC dc, const RECT& area) {
  HWND hwnd = native_hwnd(owner);
  RECT client{};
  GetClientRect(hwnd, &client);
  SetDCBrushColor(dc, to_colorref(owner.Color()));
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  if (auto* box = dynamic_cast<const TGroupBox*>(&owner))
    draw_frame(dc, *box, client);
  for (const auto& child : owner.Controls()) {
    const TControl& c = *child;
    if (c.IsWindowed() || !c.Visible()) continue;
    const RECT bounds = bounds_rect(c);
    const RECT r = to_device(bounds);
    RECT overlap;
    if (!IntersectRect(&overlap, &r, &area)) continue;
    if (auto* image = dynamic_cast<const TImage*>(&c))
      draw_image(dc, *image, bounds);
    else if (auto* label = dynamic_cast<const TLabel*>(&c))
      draw_label(dc, *label, bounds);
    else if (auto* shape = dynamic_cast<const TShape*>(&c))
      draw_shape(dc, *shape, r);
    else if (auto* button = dynamic_cast<const TSpeedButton*>(&c))
      draw_speed_button(dc, hwnd, *button, r);
  }
}

bool ready_next_picture(const TWinControl& window) {
  for (const auto& child : window.Controls()) {
    if (const auto* inner = dynamic_cast<const TWinControl*>(child.get())) {
      if (ready_next_picture(*inner)) return true;
      continue;
    }
    const auto* image = dynamic_cast<const TImage*>(child.get());
    if (!image || image->Picture().Empty()) continue;
    const TPicture& picture = image->Picture();
    // Decoding and making the bitmap are a step each: the wiring takes
    // several milliseconds for either.
    if (!picture.Decoded()) {
      picture.Image();
      return true;
    }
    const SIZE size = shown_size(picture);
    const DecodedImage* decoded = picture.Image();
    if (!decoded || size.cx <= 0 || size.cy <= 0 ||
        picture_bitmaps().count({decoded, size.cx, size.cy}))
      continue;
    bitmap_of(picture, size.cx, size.cy);
    return true;
  }
  return false;
}

void invalidate(const TControl& control) {
  if (HWND own = native_hwnd(control)) {
    InvalidateRect(own, nullptr, TRUE);
    return;
  }
  // A windowed control without its window yet has drawn nothing.
  if (!control.Parent() || control.IsWindowed()) return;
  HWND parent = native_hwnd(*control.Parent());
  if (parent) {
    invalidate_area(parent, bounds_rect(control));
  }
}

void invalidate_area(HWND hwnd, const RECT& laid_out) {
  const RECT r = to_device(laid_out);
  InvalidateRect(hwnd, &r, FALSE);
}

TControl* clickable_at(const TWinControl& owner, POINT point) {
  // Labels and shapes let clicks through; the topmost image or speed
  // button at the point takes them.
  for (auto it = owner.Controls().rbegin(); it != owner.Controls().rend();
       ++it) {
    TControl* c = it->get();
    if (c->IsWindowed() || !c->Visible()) continue;
    const RECT r = to_device(bounds_rect(*c));
    if (!PtInRect(&r, point)) continue;
    if (dynamic_cast<TSpeedButton*>(c)) return c;
    if (dynamic_cast<TImage*>(c)) return c->OnClick ? c : nullptr;
  }
  return nullptr;
}

}  // namespace platform
