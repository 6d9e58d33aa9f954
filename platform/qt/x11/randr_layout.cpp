// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/x11/randr_layout.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

// The four deleters pair each XRandR allocation with its own free function, so the early returns
// below cannot leak one. A unique_ptr never calls its deleter on null, so a query that gave
// nothing can be held the same way and tested afterwards.
struct FreeResources {
  void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct FreeCrtcInfo {
  void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
struct FreeOutputInfo {
  void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
struct FreeScreenConfig {
  void operator()(XRRScreenConfiguration* c) const {
    XRRFreeScreenConfigInfo(c);
  }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtcInfo>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutputInfo>;
using ScreenConfig = std::unique_ptr<XRRScreenConfiguration, FreeScreenConfig>;

DisplaySize size_of(unsigned w, unsigned h) {
  return {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
}

// CRTCs and outputs exist from RandR 1.2 on: 1.1 gives false, 1.2 and 2.0 give true. A version
// query that fails counts as too old.
bool has_outputs(Display* display) {
  int major = 0;
  int minor = 0;
  return XRRQueryVersion(display, &major, &minor) &&
         (major > 1 || (major == 1 && minor >= 2));
}

// Asks for the configuration the server already holds, without making it probe the hardware again.
// The result may be null, so callers test it.
Resources resources(Display* display) {
  return Resources(
      XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
}

// The pointer leads into `res` and is good only while `res` lives. Null means the id is not in the
// list.
const XRRModeInfo* mode_info(const XRRScreenResources& res, RRMode mode) {
  for (int i = 0; i < res.nmode; ++i)
    if (res.modes[i].id == mode) return &res.modes[i];
  return nullptr;
}

// The size is the mode's own, before any rotation of the CRTC.
std::optional<DisplaySize> mode_size(const XRRScreenResources& res,
                                     RRMode mode) {
  if (const XRRModeInfo* info = mode_info(res, mode))
    return size_of(info->width, info->height);
  return std::nullopt;
}

// The refresh rate as xrandr works it out: pixel clock over the pixels of
// a frame, a double-scanned frame twice as tall, an interlaced one half.
std::uint32_t millihertz_of(const XRRModeInfo& mode) {
  // A double, because halving an odd line count for interlace must keep the half: 1125 lines
  // become 562.5. With a 74,250,000 Hz clock and 2200 pixels a line that gives 60000 mHz.
  double lines = mode.vTotal;
  if (mode.modeFlags & RR_DoubleScan) lines *= 2;
  if (mode.modeFlags & RR_Interlace) lines /= 2;
  // Modes without usable timings report 0 rather than divide by zero.
  if (mode.hTotal == 0 || lines <= 0) return 0;
  return static_cast<std::uint32_t>(static_cast<double>(mode.dotClock) *
                                        1000.0 / (mode.hTotal * lines) +
                                    0.5);
}

// Below RandR 1.2: the screen's size is all there is to a layout.
std::optional<DisplayLayout> read_screen_only(Display* display) {
  ScreenConfig config(XRRGetScreenInfo(display, DefaultRootWindow(display)));
  if (!config) return std::nullopt;
  int count = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config.get(), &count);
  Rotation rotation = 0;
  const SizeID current = XRRConfigCurrentConfiguration(config.get(), &rotation);
  // The index comes from the server and is checked before use; an empty size list (count 0) ends
  // here too.
  if (current >= count) return std::nullopt;
  // The layout's `crtcs` stay empty. That is the mark of a screen-only layout, by which
  // apply_display_layout chooses apply_screen_only.
  DisplayLayout layout;
  layout.screen = size_of(static_cast<unsigned>(sizes[current].width),
                          static_cast<unsigned>(sizes[current].height));
  layout.screen_mm = size_of(static_cast<unsigned>(sizes[current].mwidth),
                             static_cast<unsigned>(sizes[current].mheight));
  return layout;
}

bool apply_screen_only(Display* display, XErrorTrap& trap,
                       const DisplayLayout& now, const DisplayLayout& target) {
  // An unchanged size counts as done without any request to the server.
  if (target.screen == now.screen) return true;
  const Window root = DefaultRootWindow(display);
  ScreenConfig config(XRRGetScreenInfo(display, root));
  if (!config) return false;
  int count = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config.get(), &count);
  Rotation rotation = 0;
  // Called for the rotation alone, which is passed back below so that a new size does not turn the
  // screen.
  XRRConfigCurrentConfiguration(config.get(), &rotation);
  // A size is requested by its place in this list, so the loop index is the SizeID; of equal sizes
  // the first is taken.
  for (int i = 0; i < count; ++i)
    if (size_of(static_cast<unsigned>(sizes[i].width),
                static_cast<unsigned>(sizes[i].height)) == target.screen)
      return XRRSetScreenConfig(display, config.get(), root,
                                static_cast<SizeID>(i), rotation,
                                CurrentTime) == Success &&
             !trap.Failed(display);
  return false;
}

// An output that cannot be queried counts as not listing the mode, which keeps the mode out of
// common_modes.
bool lists_mode(Display* display, XRRScreenResources* res, RROutput output,
                RRMode mode) {
  const OutputInfo info(XRRGetOutputInfo(display, res, output));
  return info && std::find(info->modes, info->modes + info->nmode, mode) !=
                     info->modes + info->nmode;
}

// Millimetres for a new screen size at the density the screen has now
// (96 dots per inch when it says nothing of its size).
std::uint32_t millimetres(std::uint32_t pixels, std::uint32_t now_pixels,
                          std::uint32_t now_mm) {
  // 25.4 mm an inch over 96 dots, in whole numbers: 1920 pixels give 508 mm. The 64-bit constant
  // keeps the product from overflowing.
  if (now_mm == 0 || now_pixels == 0)
    return static_cast<std::uint32_t>(pixels * 254ull / 960);
  // Multiplies before dividing, in 64 bits, and drops the fraction: 1280 pixels on a screen of
  // 1920 pixels and 508 mm give 338 mm.
  return static_cast<std::uint32_t>(std::uint64_t{pixels} * now_mm /
                                    now_pixels);
}

// A CRTC that is off takes no room and fits any screen. Otherwise its right and bottom edges
// count: one at x 1920 and 1280 wide needs a screen 3200 wide.
bool fits(const CrtcSetting& crtc, DisplaySize screen) {
  if (crtc.mode == 0) return true;
  const DisplaySize extent = crtc_extent(crtc);
  return crtc.x + long{extent.first} <= long{screen.first} &&
         crtc.y + long{extent.second} <= long{screen.second};
}

// The pointer leads into the layout's own vector, so the layout must outlive it and keep its CRTCs
// unchanged meanwhile.
const CrtcSetting* find_crtc(const DisplayLayout& layout, unsigned long id) {
  for (const CrtcSetting& crtc : layout.crtcs)
    if (crtc.crtc == id) return &crtc;
  return nullptr;
}

// A setting with mode 0 and no outputs turns the CRTC off. The result is an RRSetConfig status, in
// which success is 0, so it must be compared and not tested as true or false.
Status set_crtc(Display* display, XRRScreenResources* res,
                const CrtcSetting& crtc) {
  // Xlib wants a pointer to RROutput it may write to, hence a copy of the const setting's list.
  std::vector<RROutput> outputs(crtc.outputs.begin(), crtc.outputs.end());
  return XRRSetCrtcConfig(display, res, crtc.crtc, CurrentTime,
                          static_cast<int>(crtc.x), static_cast<int>(crtc.y),
                          crtc.mode, static_cast<Rotation>(crtc.rotation),
                          outputs.empty() ? nullptr : outputs.data(),
                          static_cast<int>(outputs.size()));
}

}  // namespace

// Only looks the size up and changes nothing on the display. The result has no CRTCs, so
// apply_display_layout sets it as a whole screen.
std::optional<DisplayLayout> screen_only_with_size(Display* display,
                                                   DisplaySize wanted) {
  ScreenConfig config(XRRGetScreenInfo(display, DefaultRootWindow(display)));
  if (!config) return std::nullopt;
  int count = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config.get(), &count);
  for (int i = 0; i < count; ++i)
    if (size_of(static_cast<unsigned>(sizes[i].width),
                static_cast<unsigned>(sizes[i].height)) == wanted) {
      DisplayLayout layout;
      layout.screen = wanted;
      layout.screen_mm = size_of(static_cast<unsigned>(sizes[i].mwidth),
                                 static_cast<unsigned>(sizes[i].mheight));
      return layout;
    }
  return std::nullopt;
}

std::optional<DisplayLayout> read_display_layout(Display* display) {
  int event_base = 0;
  int error_base = 0;
  // This comes before every other RandR request, as those need the extension to be there.
  if (!XRRQueryExtension(display, &event_base, &error_base))
    return std::nullopt;
  if (!has_outputs(display)) return read_screen_only(display);
  const Resources res = resources(display);
  if (!res) return std::nullopt;
  // A server can have RandR 1.2 and still offer no CRTC; it is then handled like an older one.
  if (res->ncrtc == 0) return read_screen_only(display);
  DisplayLayout layout;
  // The root window's size from the server: the connection's own note of
  // it is only as new as the connection.
  Window root = None;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width,
                    &height, &border, &depth))
    return std::nullopt;
  layout.screen = size_of(width, height);
  const int screen = DefaultScreen(display);
  layout.screen_mm =
      size_of(static_cast<unsigned>(DisplayWidthMM(display, screen)),
              static_cast<unsigned>(DisplayHeightMM(display, screen)));
  layout.primary = XRRGetOutputPrimary(display, DefaultRootWindow(display));
  // One CRTC that cannot be read, or whose mode is not in the list, voids the whole layout: a
  // partial one would later be compared and applied as if it were complete.
  for (int i = 0; i < res->ncrtc; ++i) {
    const CrtcInfo info(XRRGetCrtcInfo(display, res.get(), res->crtcs[i]));
    if (!info) return std::nullopt;
    CrtcSetting crtc;
    crtc.crtc = res->crtcs[i];
    crtc.x = info->x;
    crtc.y = info->y;
    crtc.rotation = info->rotation;
    // A CRTC that is off is still listed, with its id and position, so that a later layout can be
    // matched against it by id.
    if (info->mode != None) {
      const auto size = mode_size(*res, info->mode);
      if (!size) return std::nullopt;
      crtc.mode = info->mode;
      crtc.mode_size = *size;
      // Copied, since `info` is freed at the end of each round.
      crtc.outputs.assign(info->outputs, info->outputs + info->noutput);
    }
    layout.crtcs.push_back(std::move(crtc));
  }
  return layout;
}

std::vector<ListedMode> common_modes(Display* display,
                                     const CrtcSetting& crtc) {
  std::vector<ListedMode> listed;
  const Resources res = resources(display);
  // The first output is read right below and `begin() + 1` is taken later, so the list must not be
  // empty.
  if (!res || crtc.outputs.empty()) return listed;
  const OutputInfo first(XRRGetOutputInfo(display, res.get(), crtc.outputs[0]));
  if (!first) return listed;
  const bool turned = crtc.rotation & (kRotate90 | kRotate270);
  for (int m = 0; m < first->nmode; ++m) {
    const XRRModeInfo* info = mode_info(*res, first->modes[m]);
    // With a single output the range is empty and all_of is true, so every mode known to `res`
    // stays. With more, lists_mode asks the server once for each mode and further output until one
    // lacks it.
    if (!info || !std::all_of(crtc.outputs.begin() + 1, crtc.outputs.end(),
                              [&](unsigned long output) {
                                return lists_mode(display, res.get(), output,
                                                  info->id);
                              }))
      continue;
    const DisplaySize size = size_of(info->width, info->height);
    // The id stays that of the unturned mode while the size is swapped: 1920 x 1080 on a CRTC
    // turned by 90 degrees is listed as 1080 x 1920.
    listed.push_back({info->id,
                      turned ? DisplaySize{size.second, size.first} : size,
                      millihertz_of(*info)});
  }
  return listed;
}

std::optional<DisplayLayout> layout_with_crtc_mode(Display* display,
                                                   const DisplayLayout& now,
                                                   const CrtcSetting& crtc,
                                                   const ListedMode& mode) {
  const Resources res = resources(display);
  if (!res) return std::nullopt;
  // Looked up afresh, so a mode that has gone since common_modes listed it gives nothing. It also
  // yields the unturned size, where `mode` may carry the swapped one.
  const auto size = mode_size(*res, mode.id);
  if (!size) return std::nullopt;
  DisplayLayout target = with_crtc_mode(now, crtc.crtc, mode.id, *size);
  // Worked out after the CRTCs have their new places, as it depends on them.
  target.screen = screen_needed(target);
  int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
  if (XRRGetScreenSizeRange(display, DefaultRootWindow(display), &min_w, &min_h,
                            &max_w, &max_h)) {
    // Too large is a failure, but too small is not: the screen is raised to the server's minimum
    // and is then larger than the CRTCs need.
    if (long{target.screen.first} > max_w || long{target.screen.second} > max_h)
      return std::nullopt;
    target.screen.first =
        std::max(target.screen.first, static_cast<std::uint32_t>(min_w));
    target.screen.second =
        std::max(target.screen.second, static_cast<std::uint32_t>(min_h));
  }
  // The physical size follows the pixels, so the density stays as it was; with the same pixel size
  // the old millimetres are kept.
  if (target.screen != now.screen)
    target.screen_mm = {
        millimetres(target.screen.first, now.screen.first, now.screen_mm.first),
        millimetres(target.screen.second, now.screen.second,
                    now.screen_mm.second)};
  return target;
}

bool apply_display_layout(Display* display, XErrorTrap& trap,
                          const DisplayLayout& now,
                          const DisplayLayout& target) {
  // Either layout without CRTCs means the screen can only be set as a whole.
  if (now.crtcs.empty() || target.crtcs.empty())
    return apply_screen_only(display, trap, now, target);
  const Resources res = resources(display);
  if (!res) return false;
  const Window root = DefaultRootWindow(display);
  bool refused = false;
  // Notes a refusal and lets the remaining steps run, so that control reaches XUngrabServer in
  // every case.
  const auto check = [&refused](Status status) {
    if (status != RRSetConfigSuccess) refused = true;
  };
  // The CRTCs change on a screen that holds both layouts, so that none has
  // to go dark on the way (a projector would blink off); the screen takes
  // its new size after. Where the server cannot make a screen that large,
  // a CRTC that is to change and would not fit the new screen goes off
  // first.
  DisplaySize room{std::max(now.screen.first, target.screen.first),
                   std::max(now.screen.second, target.screen.second)};
  // `room` is the larger of each side: from 1920 x 1080 to 1280 x 1024 it is 1920 x 1080, from
  // 1920 x 1080 to 1080 x 1920 it is 1920 x 1920.
  int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
  if (!XRRGetScreenSizeRange(display, root, &min_w, &min_h, &max_w, &max_h) ||
      long{room.first} > max_w || long{room.second} > max_h)
    room = target.screen;
  // Millimetres are scaled from the target's density, so at the target's own size they come out as
  // its `screen_mm`, unless that is 0 and the 96 dpi rule applies.
  const auto set_screen = [&](DisplaySize size) {
    XRRSetScreenSize(
        display, root, static_cast<int>(size.first),
        static_cast<int>(size.second),
        static_cast<int>(millimetres(size.first, target.screen.first,
                                     target.screen_mm.first)),
        static_cast<int>(millimetres(size.second, target.screen.second,
                                     target.screen_mm.second)));
  };
  // From here to XUngrabServer there must be no return, or other clients would stay blocked.
  XGrabServer(display);
  std::vector<unsigned long> turned_off;
  for (const CrtcSetting& crtc : now.crtcs) {
    const CrtcSetting* wanted = find_crtc(target, crtc.crtc);
    // Left alone are CRTCs already off, those the target keeps as they are, and those that fit
    // `room` and can change while lit.
    if (crtc.mode == 0 || (wanted && *wanted == crtc) || fits(crtc, room))
      continue;
    check(set_crtc(display, res.get(), CrtcSetting{.crtc = crtc.crtc}));
    turned_off.push_back(crtc.crtc);
  }
  // Has to come between the two loops: the server refuses a screen that cuts off an active CRTC,
  // and a CRTC that reaches outside the screen.
  if (room != now.screen) set_screen(room);
  for (const CrtcSetting& crtc : target.crtcs) {
    const CrtcSetting* before = find_crtc(now, crtc.crtc);
    const bool was_off = std::find(turned_off.begin(), turned_off.end(),
                                   crtc.crtc) != turned_off.end();
    if (before && *before == crtc && !was_off) continue;
    // A CRTC that is to be off and is off already needs no request, whether it was so before or
    // went off in the first loop.
    if (crtc.mode == 0 && (was_off || (before && before->mode == 0))) continue;
    check(set_crtc(display, res.get(), crtc));
  }
  // Shrinking waits until no CRTC needs the larger screen. From 1920 x 1080 to 1280 x 720, this is
  // the only resize.
  if (target.screen != room) set_screen(target.screen);
  if (target.primary != now.primary)
    XRRSetOutputPrimary(display, root, target.primary);
  XUngrabServer(display);
  // Both are needed: XRRSetScreenSize and XRRSetOutputPrimary return no status, so their errors
  // can only reach the trap, while a refused CRTC shows in its status.
  return !trap.Failed(display) && !refused;
}

}  // namespace platform
