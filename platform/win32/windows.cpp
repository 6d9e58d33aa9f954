// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's own window classes: the form and the page frame. A window of
// either is made with its control as CreateWindowExW's lpParam and is tied
// to it from WM_NCCREATE on, so control_of answers for every message but
// the few the system sends before that one. Both draw
// their face and their graphic children, take the clicks and the hand
// cursor of those children, run the click of a push button that reports
// BN_CLICKED, colour their entry fields and hand out their accessible
// object (accessibility.cpp). The form also takes the keys
// typed while it holds the focus itself, closes on the close box, and runs
// its OnDestroy when the session ends (session.h). Mouse positions are the
// screen's; they are compared with the children's bounds on the form's
// scale (device_scale.h).
#include <algorithm>

#include "platform/backend/lifecycle.h"
#include "platform/click_rule.h"
#include "platform/cp1251.h"
#include "platform/ext_controls.h"
#include "platform/forms.h"
#include "platform/std_controls.h"
#include "platform/win32/accessible_objects.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/peer.h"
#include "platform/win32/session.h"

namespace platform {
namespace {

constexpr wchar_t kFormClass[] = L"ParallelLabForm";
constexpr wchar_t kFrameClass[] = L"ParallelLabFrame";
constexpr wchar_t kSavedFocus[] = L"ParallelLabFocus";

// The graphic control the left button went down on, until it comes up.
TControl* g_pressed = nullptr;

// The bitmap double-buffered windows are drawn on first, kept from one
// paint to the next: a new one the size of a page at every paint costs
// more than what is drawn on it (its memory is fresh each time). It grows
// to the largest area painted, and is made anew for a screen of another
// depth; every paint covers its area first (paint_container), so what an
// earlier paint left on it never shows.
class PaintBuffer {
 public:
  // The buffer's DC, at least w × h, like `target`; nullptr if the system
  // makes none.
  HDC take(HDC target, int w, int h) {
    const int depth =
        GetDeviceCaps(target, BITSPIXEL) * GetDeviceCaps(target, PLANES);
    if (dc_ && (w > width_ || h > height_ || depth != depth_)) Release();
    if (!dc_) {
      width_ = std::max(w, width_);
      height_ = std::max(h, height_);
      depth_ = depth;
      dc_ = CreateCompatibleDC(target);
      bitmap_ = dc_ ? CreateCompatibleBitmap(target, width_, height_) : nullptr;
      if (!bitmap_) {
        Release();
        return nullptr;
      }
      old_ = SelectObject(dc_, bitmap_);
    }
    return dc_;
  }

 private:
  void Release() {
    if (dc_ && old_) SelectObject(dc_, old_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    old_ = nullptr;
  }

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  int width_ = 0, height_ = 0, depth_ = 0;
};

void paint(HWND hwnd, const TWinControl& owner) {
  static PaintBuffer kept;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const RECT area = ps.rcPaint;
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  HDC buffer =
      owner.DoubleBuffered() && w > 0 && h > 0 ? kept.take(dc, w, h) : nullptr;
  if (buffer) {
    // Drawn off the screen first and shown at once, so pictures that
    // change never flicker. Each paint starts from the DC's state as made.
    const int saved = SaveDC(buffer);
    SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
    paint_container(owner, buffer, area);
    RestoreDC(buffer, saved);
    BitBlt(dc, area.left, area.top, w, h, buffer, 0, 0, SRCCOPY);
  } else {
    paint_container(owner, dc, area);
  }
  EndPaint(hwnd, &ps);
}

void press(HWND hwnd, const TWinControl& owner, POINT at) {
  TControl* hit = clickable_at(owner, at);
  if (!hit) return;
  g_pressed = hit;
  native_state(*hit).pressed = true;
  invalidate(*hit);
  SetCapture(hwnd);
}

void release(POINT at) {
  TControl* hit = g_pressed;
  if (!hit) return;
  g_pressed = nullptr;
  native_state(*hit).pressed = false;
  invalidate(*hit);
  ReleaseCapture();
  const RECT r = to_device(bounds_rect(*hit));
  if (PtInRect(&r, at)) hit->Click();
}

bool set_hand_cursor(HWND hwnd, const TWinControl& owner) {
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(hwnd, &at);
  for (auto it = owner.Controls().rbegin(); it != owner.Controls().rend();
       ++it) {
    const TControl& c = **it;
    const RECT r = to_device(bounds_rect(c));
    // Labels and shapes let the mouse through, to what lies below them.
    if (c.IsWindowed() || !c.Visible() || !PtInRect(&r, at) ||
        dynamic_cast<const TLabel*>(&c) || dynamic_cast<const TShape*>(&c))
      continue;
    if (c.Cursor() != TCursor::HandPoint) return false;
    SetCursor(LoadCursorA(nullptr, IDC_HAND));
    return true;
  }
  return false;
}

LRESULT form_message(HWND hwnd, TForm& form, UINT msg, WPARAM wp, LPARAM lp,
                     bool& handled) {
  handled = true;
  switch (msg) {
    case WM_CHAR:
      // Only what is typed while the form itself holds the focus comes
      // here: the system sends a key to the focused window alone.
      if (form.OnKeyPress && GetFocus() == hwnd) {
        char key = to_cp1251(static_cast<char32_t>(wp));
        form.OnKeyPress(&form, key);
      }
      return 0;
    case WM_CLOSE:
      form.Close();
      return 0;
    case WM_ENDSESSION:
      end_session(form, wp != 0);
      return 0;
    case WM_ACTIVATE:
      // The control that held the focus gets it back with the window.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        SetPropW(hwnd, kSavedFocus,
                 focus && IsChild(hwnd, focus) ? focus : nullptr);
      } else {
        HWND saved = static_cast<HWND>(GetPropW(hwnd, kSavedFocus));
        ::SetFocus(saved && IsWindow(saved) ? saved : hwnd);
      }
      return 0;
    case WM_GETOBJECT:
      // The window itself and its announcements; the client area's object
      // is the controls' own, handed out below.
      if (const LRESULT object = window_object_result(form, wp, lp))
        return object;
      handled = false;
      return 0;
    case WM_TIMER:
      if (wp != kBuildTimer) {
        handled = false;
        return 0;
      }
      // What the window does not show yet, a slice at a time while the
      // queue is idle (the system sends WM_TIMER only then), then its
      // pictures, one step at a time, so that a page's first showing finds
      // its windows made and its pictures ready, and input never waits
      // for more than one slice or step.
      if (!form.Showing() ||
          !(Lifecycle::build_next(form) || ready_next_picture(form)))
        KillTimer(hwnd, kBuildTimer);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, kBuildTimer);
      RemovePropW(hwnd, kSavedFocus);
      return 0;
    default:
      handled = false;
      return 0;
  }
}

// The window is its control's from WM_NCCREATE, which brings the control
// given as CreateWindowExW's lpParam, to WM_NCDESTROY, its last message.
LRESULT CALLBACK container_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
    tie_window(hwnd, static_cast<TControl*>(create->lpCreateParams));
  } else if (msg == WM_NCDESTROY) {
    tie_window(hwnd, nullptr);
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  auto* owner = dynamic_cast<TWinControl*>(control_of(hwnd));
  if (!owner) return DefWindowProcW(hwnd, msg, wp, lp);
  // Until CreateWindowExW has returned, the peer holds no window yet: a
  // reader asking this early gets the system's own objects, since the
  // controls' need the peer's window, and handing them out makes every
  // control's window, a frame's own again among them.
  if (msg == WM_GETOBJECT && native_hwnd(*owner) != hwnd)
    return DefWindowProcW(hwnd, msg, wp, lp);
  if (auto* form = dynamic_cast<TForm*>(owner)) {
    bool handled = false;
    const LRESULT result = form_message(hwnd, *form, msg, wp, lp, handled);
    if (handled) return result;
  }
  switch (msg) {
    case WM_GETOBJECT:
      // A screen reader is reading the window, which hands out every
      // control: each one's window is made before the first object goes.
      if (asks_for_client(lp)) {
        const TControl* form = owner;
        while (form->Parent()) form = form->Parent();
        Lifecycle::build_all(*static_cast<const TWinControl*>(form));
        return accessible_object_result(*owner, wp);
      }
      break;
    case WM_ERASEBKGND:
      return 1;  // the whole face is drawn in WM_PAINT
    case WM_PAINT:
      paint(hwnd, *owner);
      return 0;
    case WM_LBUTTONDOWN:
      press(hwnd, *owner, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_LBUTTONDBLCLK: {
      // The second press of a double click: a press if the click rule
      // says so (click_rule.h).
      const POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      const Clickable kind = dynamic_cast<TImage*>(clickable_at(*owner, at))
                                 ? Clickable::Picture
                                 : Clickable::SpeedButton;
      if (press_starts_click(kind, true)) press(hwnd, *owner, at);
      return 0;
    }
    case WM_LBUTTONUP:
      release({GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_CAPTURECHANGED:
      if (g_pressed && reinterpret_cast<HWND>(lp) != hwnd) {
        native_state(*g_pressed).pressed = false;
        invalidate(*g_pressed);
        g_pressed = nullptr;
      }
      return 0;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wp) == hwnd && LOWORD(lp) == HTCLIENT &&
          set_hand_cursor(hwnd, *owner))
        return TRUE;
      break;
    case WM_COMMAND:
      if (HIWORD(wp) == BN_CLICKED && lp)
        if (TControl* button = control_of(reinterpret_cast<HWND>(lp)))
          button->Click();
      if (HIWORD(wp) == EN_CHANGE && lp)
        if (TControl* edit = control_of(reinterpret_cast<HWND>(lp)))
          accessible_value_changed(*edit);
      return 0;
    case WM_CTLCOLOREDIT:
      if (TControl* edit = control_of(reinterpret_cast<HWND>(lp))) {
        HDC dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, to_colorref(edit->Font().color));
        SetBkColor(dc, to_colorref(edit->Color()));
        SetDCBrushColor(dc, to_colorref(edit->Color()));
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void register_class(const wchar_t* name) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;  // a second press comes as WM_LBUTTONDBLCLK
  wc.lpfnWndProc = container_proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  if (name == kFormClass) {
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.hIconSm = static_cast<HICON>(LoadImageW(
        wc.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  }
  RegisterClassExW(&wc);
}

void register_classes() {
  static const bool registered = [] {
    register_class(kFormClass);
    register_class(kFrameClass);
    return true;
  }();
  (void)registered;
}

}  // namespace

const wchar_t* form_class() {
  register_classes();
  return kFormClass;
}

const wchar_t* frame_class() {
  register_classes();
  return kFrameClass;
}

}  // namespace platform
