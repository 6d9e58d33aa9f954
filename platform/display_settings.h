// SPDX-License-Identifier: GPL-3.0-or-later
// Display-mode requests in the form the program writes them: a DEVMODEA
// record and ChangeDisplaySettingsA. On Windows the record is the system's
// own, and the call reaches user32's ChangeDisplaySettingsA through the
// layer. Elsewhere this header defines them with the same layout, and the
// request goes to XRandR for the primary screen, only to a size it already
// lists; any other request is refused with an error code and no report.
//
// Every request is also recorded (its record's bytes and its flags) so that
// tests can see exactly what was asked, and tests may replace the system's
// backend.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // keeps std::min and std::max usable next to windows.h
#endif
#include <windows.h>

namespace platform {
LONG change_display_settings(DEVMODEA* mode, DWORD flags);
}
// The program's call goes through the layer's recording front, which hands
// it on to user32.
#define ChangeDisplaySettingsA ::platform::change_display_settings
#else
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using SHORT = std::int16_t;

struct POINTL {
  LONG x;
  LONG y;
};

struct DEVMODEA {
  BYTE dmDeviceName[32];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;
  WORD dmDriverExtra;
  DWORD dmFields;
  union {
    struct {
      SHORT dmOrientation;
      SHORT dmPaperSize;
      SHORT dmPaperLength;
      SHORT dmPaperWidth;
      SHORT dmScale;
      SHORT dmCopies;
      SHORT dmDefaultSource;
      SHORT dmPrintQuality;
    } printer;
    struct {
      POINTL dmPosition;
      DWORD dmDisplayOrientation;
      DWORD dmDisplayFixedOutput;
    } display;
  };
  SHORT dmColor;
  SHORT dmDuplex;
  SHORT dmYResolution;
  SHORT dmTTOption;
  SHORT dmCollate;
  BYTE dmFormName[32];
  WORD dmLogPixels;
  DWORD dmBitsPerPel;
  DWORD dmPelsWidth;
  DWORD dmPelsHeight;
  DWORD dmDisplayFlags;
  DWORD dmDisplayFrequency;
  DWORD dmICMMethod;
  DWORD dmICMIntent;
  DWORD dmMediaType;
  DWORD dmDitherType;
  DWORD dmReserved1;
  DWORD dmReserved2;
  DWORD dmPanningWidth;
  DWORD dmPanningHeight;
};

static_assert(sizeof(DEVMODEA) == 156);
static_assert(offsetof(DEVMODEA, dmSize) == 36);
static_assert(offsetof(DEVMODEA, dmFields) == 40);
static_assert(offsetof(DEVMODEA, dmBitsPerPel) == 104);
static_assert(offsetof(DEVMODEA, dmPelsWidth) == 108);
static_assert(offsetof(DEVMODEA, dmPelsHeight) == 112);
static_assert(offsetof(DEVMODEA, dmDisplayFrequency) == 120);

constexpr DWORD DM_BITSPERPEL = 0x00040000;
constexpr DWORD DM_PELSWIDTH = 0x00080000;
constexpr DWORD DM_PELSHEIGHT = 0x00100000;
constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000;

constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_FAILED = -1;
constexpr LONG DISP_CHANGE_BADMODE = -2;

LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags);
#endif

namespace platform {

// The size of the last request that the system carried out, if any.
std::optional<std::pair<DWORD, DWORD>> last_applied_display_size();

// The primary display's size before this program first changed it: the
// size an earlier run kept on the display when it changed it and could not
// ask for it back (it was killed, or lost its display), otherwise the size
// in force now (the screen object's). With a test's backend in place,
// always the screen object's size.
std::pair<DWORD, DWORD> display_size_before_change();

// The size kept on the display by the system's backend, if any (on X11 a
// property of the root window; see display_memory.h).
std::optional<std::pair<DWORD, DWORD>> system_kept_display_size();

struct DisplayRequest {
  DEVMODEA mode;  // the record as the caller filled it
  DWORD flags;
  std::array<std::uint8_t, sizeof(DEVMODEA)> bytes() const;
};

// Every request made since the start (or the last clear).
const std::vector<DisplayRequest>& display_requests();
void clear_display_requests();

// Replaces the system's backend (XRandR, or user32 on Windows); an empty
// function restores it.
using DisplayBackend = std::function<LONG(const DEVMODEA&, DWORD flags)>;
void set_display_backend(DisplayBackend backend);

// The system's own display-mode change, which each backend provides.
LONG system_change_display(const DEVMODEA& mode, DWORD flags);

}  // namespace platform
