// SPDX-License-Identifier: GPL-3.0-or-later
// Display-mode requests in the form the program writes them: a DEVMODEA
// record and ChangeDisplaySettingsA, with Windows' names and the record's
// exact layout, declared in the layer's own namespace so that no system
// header is needed and none can clash with them. The program calls them by
// those names (ChangeDisplaySettingsA is found from its argument's type);
// each backend hands the request on in its system's own terms: on Windows
// user32's ChangeDisplaySettingsA with windows.h's record, on X11 XRandR for
// the primary screen, only to a size it already lists. Any other request is
// refused with an error code and no report.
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

namespace platform {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using SHORT = std::int16_t;

struct POINTL {
  LONG x;
  LONG y;
};

// The two meanings of the record's middle part: a printer's or a display's.
struct DevModePrinterFields {
  SHORT dmOrientation;
  SHORT dmPaperSize;
  SHORT dmPaperLength;
  SHORT dmPaperWidth;
  SHORT dmScale;
  SHORT dmCopies;
  SHORT dmDefaultSource;
  SHORT dmPrintQuality;
};
struct DevModeDisplayFields {
  POINTL dmPosition;
  DWORD dmDisplayOrientation;
  DWORD dmDisplayFixedOutput;
};

struct DEVMODEA {
  BYTE dmDeviceName[32];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;
  WORD dmDriverExtra;
  DWORD dmFields;
  union {
    DevModePrinterFields printer;
    DevModeDisplayFields display;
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

// windows.h spells these constants as macros of the same values. In a file
// that included it first (a backend's, a Windows test's), its macros are
// set aside while the layer's constants are declared, and stand for them
// again afterwards.
#pragma push_macro("DM_BITSPERPEL")
#undef DM_BITSPERPEL
#pragma push_macro("DM_PELSWIDTH")
#undef DM_PELSWIDTH
#pragma push_macro("DM_PELSHEIGHT")
#undef DM_PELSHEIGHT
#pragma push_macro("DM_DISPLAYFREQUENCY")
#undef DM_DISPLAYFREQUENCY
#pragma push_macro("DISP_CHANGE_SUCCESSFUL")
#undef DISP_CHANGE_SUCCESSFUL
#pragma push_macro("DISP_CHANGE_FAILED")
#undef DISP_CHANGE_FAILED
#pragma push_macro("DISP_CHANGE_BADMODE")
#undef DISP_CHANGE_BADMODE
constexpr DWORD DM_BITSPERPEL = 0x00040000;
constexpr DWORD DM_PELSWIDTH = 0x00080000;
constexpr DWORD DM_PELSHEIGHT = 0x00100000;
constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000;

constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_FAILED = -1;
constexpr LONG DISP_CHANGE_BADMODE = -2;
#pragma pop_macro("DM_BITSPERPEL")
#pragma pop_macro("DM_PELSWIDTH")
#pragma pop_macro("DM_PELSHEIGHT")
#pragma pop_macro("DM_DISPLAYFREQUENCY")
#pragma pop_macro("DISP_CHANGE_SUCCESSFUL")
#pragma pop_macro("DISP_CHANGE_FAILED")
#pragma pop_macro("DISP_CHANGE_BADMODE")

// The recording front: keeps the request, then hands it to the backend.
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags);

// The size of the last request that the system carried out since the
// start (or the last clear of the requests), if any.
std::optional<std::pair<DWORD, DWORD>> last_applied_display_size();

// The primary display's size before this program first changed it: the
// size an earlier run kept on the display when it changed it and could not
// ask for it back (it was killed, or lost its display), otherwise the size
// in force now (the screen object's). With a test's backend in place,
// always the screen object's size.
std::pair<DWORD, DWORD> display_size_before_change();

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

}  // namespace platform
