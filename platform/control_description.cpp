// SPDX-License-Identifier: GPL-3.0-or-later
// A control's settings as the window's tables word them; see
// control_description.h.
#include "platform/control_description.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/ext_controls.h"
#include "platform/std_controls.h"

namespace platform {

// Turns a control's settings into short fixed wordings that can be compared as plain strings.
// look_description finds the kind by dynamic_cast and gathers its parts in a fixed order, while
// font_description first asks has_text whether the control has text at all; both use color_name
// for colours. No result is stored, so each call describes the control as it is at that moment.
std::string color_name(TColor color) {
  static const std::pair<TColor, const char*> kNames[] = {
      {clBlack, "clBlack"},
      {clMaroon, "clMaroon"},
      {clGreen, "clGreen"},
      {clGray, "clGray"},
      {clRed, "clRed"},
      {clWhite, "clWhite"},
      {clWindowFrame, "clWindowFrame"},
      {clMenuText, "clMenuText"},
      {clWindowText, "clWindowText"},
  };
  for (const auto& [value, name] : kNames)
    if (value == color) return name;
  // The cast keeps a system colour from being taken as negative: clSystemColor | 5 gives
  // 0x80000005, ten characters that fit the buffer.
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(color));
  return hex;
}

std::string quoted_text(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

std::string look_description(const TControl& c) {
  std::vector<std::string> parts;
  if (auto* shape = dynamic_cast<const TShape*>(&c)) {
    parts.push_back("pen=" + color_name(shape->Pen()));
    if (shape->Filled()) parts.push_back("filled");
  }
  if (auto* image = dynamic_cast<const TImage*>(&c)) {
    const TPicture& p = image->Picture();
    parts.push_back(p.Empty() ? "no picture"
                              : "picture=" + std::to_string(p.Width()) + "x" +
                                    std::to_string(p.Height()));
    // Both must hold: an image that asks for transparency is not marked when its picture has none.
    if (image->Transparent() && p.HasTransparency())
      parts.push_back("transparent");
    if (c.Cursor() == TCursor::HandPoint) parts.push_back("hand");
  }
  if (c.IsWindowed() && c.TabOrder() >= 0)
    parts.push_back("tab=" + std::to_string(c.TabOrder()));
  if (auto* edit = dynamic_cast<const TEdit*>(&c); edit && edit->MaxLength())
    parts.push_back("max=" + std::to_string(edit->MaxLength()));
  std::string out;
  // The space goes only between parts, so a filled shape with a clGray pen reads pen=clGray
  // filled.
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out.empty() ? "-" : out;
}

bool has_text(const TControl& c) {
  return !dynamic_cast<const TImage*>(&c) && !dynamic_cast<const TShape*>(&c);
}

std::string font_description(const TControl& c) {
  if (!has_text(c)) return "-";
  const TFont& f = c.Font();
  return f.name + " " + std::to_string(f.height) + (f.italic ? " italic" : "") +
         " " + color_name(f.color);
}

}  // namespace platform
