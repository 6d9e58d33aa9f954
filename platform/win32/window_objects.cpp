// SPDX-License-Identifier: GPL-3.0-or-later
// The form's two MSAA objects beside the controls' tree. The window object
// (OBJID_WINDOW) is a window named by the form's caption whose one child
// is the client area's object; Wine's own answers neither name nor role.
// The announcement object is an alert whose name is the layer's last
// announcement (platform/announcement.h): to say one, the form raises
// EVENT_SYSTEM_ALERT naming that object, and a reader reads its name. What
// is said and when is decided in the layer; nothing here draws.
#include <string>

#include "platform/announcement.h"
#include "platform/forms.h"
#include "platform/win32/accessible_objects.h"
#include "platform/win32/reader_libraries.h"

namespace platform {
namespace {

enum class Kind { Window, Announcement };

// One of the two objects. It holds its form's window, not the form, so a
// reader that keeps it past the window's end is told it is gone.
class FormObject final : public CountedAccessible {
 public:
  FormObject(Kind kind, HWND hwnd) : kind_(kind), hwnd_(hwnd) {}
  void SetMessage(const std::wstring& message) { message_ = message; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_IDispatch &&
        riid != IID_IAccessible)
      return *out = nullptr, E_NOINTERFACE;
    *out = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }

  // IAccessible: the tree. The window's parent is the desktop's client
  // area; the announcement's, the window's client area, which does not
  // list it among its children.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsWindow(hwnd_)) return CO_E_OBJNOTCONNECTED;
    return reader_libraries().accessible_object_from_window(
        kind_ == Kind::Window ? GetDesktopWindow() : hwnd_,
        static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
        reinterpret_cast<void**>(out));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* out) override {
    if (!out) return E_POINTER;
    *out = kind_ == Kind::Window ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child,
                                         IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (kind_ != Kind::Window || child.vt != VT_I4 || child.lVal != 1)
      return E_INVALIDARG;
    return client(out);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start,
                                        VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};
    if (!self(start)) return E_INVALIDARG;
    if (kind_ != Kind::Window ||
        (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD))
      return S_FALSE;
    IDispatch* found = nullptr;
    const HRESULT hr = client(&found);
    if (FAILED(hr) || !found) return S_FALSE;
    out->vt = VT_DISPATCH;
    out->pdispVal = found;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};
    RECT r = place();
    if (kind_ != Kind::Window || !PtInRect(&r, POINT{x, y})) return S_FALSE;
    out->vt = VT_I4;
    out->lVal = CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width,
                                        LONG* height, VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    if (!self(child)) return E_INVALIDARG;
    const RECT r = place();
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }

  // IAccessible: what the object is.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!self(child)) return E_INVALIDARG;
    if (!IsWindow(hwnd_)) return CO_E_OBJNOTCONNECTED;
    std::wstring name = message_;
    if (kind_ == Kind::Window) {
      name.resize(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1);
      name.resize(static_cast<std::size_t>(
          GetWindowTextW(hwnd_, name.data(), static_cast<int>(name.size()))));
    }
    if (name.empty()) return S_FALSE;
    *out = reader_libraries().sys_alloc_string(name.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};
    if (!self(child)) return E_INVALIDARG;
    out->vt = VT_I4;
    out->lVal = kind_ == Kind::Window ? ROLE_SYSTEM_WINDOW : ROLE_SYSTEM_ALERT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};
    if (!self(child)) return E_INVALIDARG;
    LONG s = STATE_SYSTEM_READONLY;
    if (kind_ == Kind::Window) {
      s = IsWindowVisible(hwnd_) ? STATE_SYSTEM_FOCUSABLE
                                 : STATE_SYSTEM_INVISIBLE;
      if (GetForegroundWindow() == hwnd_) s |= STATE_SYSTEM_FOCUSED;
    }
    out->vt = VT_I4;
    out->lVal = s;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* out) override {
    return nothing(out);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* out) override {
    return nothing(out);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* out) override {
    return nothing(out);
  }

  // IAccessible: nothing to act on.
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override {
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override {
    return DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override {
    return E_NOTIMPL;
  }

 private:
  static bool self(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }
  static HRESULT nothing(BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
  }
  HRESULT client(IDispatch** out) const {
    TControl* form = control_of(hwnd_);
    if (!form) return CO_E_OBJNOTCONNECTED;
    *out = control_object(*form);
    (*out)->AddRef();
    return S_OK;
  }
  // The window's place on the screen; the announcement has none.
  RECT place() const {
    RECT r{};
    if (kind_ == Kind::Window && IsWindowVisible(hwnd_))
      GetWindowRect(hwnd_, &r);
    return r;
  }

  Kind kind_;
  HWND hwnd_;
  std::wstring message_;
};

// The one form's two objects, made when first asked for and kept for the
// program's life (a reader may hold them longer).
struct FormObjects {
  HWND hwnd = nullptr;
  FormObject* window = nullptr;
  FormObject* announcement = nullptr;
};
FormObjects& objects_of(HWND hwnd) {
  static FormObjects objects;
  if (objects.hwnd != hwnd) {
    if (objects.window) objects.window->Release();
    if (objects.announcement) objects.announcement->Release();
    objects = {hwnd, new FormObject(Kind::Window, hwnd),
               new FormObject(Kind::Announcement, hwnd)};
  }
  return objects;
}

void say(const TControl& form, const std::string& text) {
  HWND hwnd = native_hwnd(form);
  if (!hwnd) return;
  objects_of(hwnd).announcement->SetMessage(widen(text));
  NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd, kAnnouncementObject, CHILDID_SELF);
}

}  // namespace

LRESULT window_object_result(TForm& form, WPARAM wp, LPARAM lp) {
  const auto id = static_cast<LONG>(lp);
  if (id != OBJID_WINDOW && id != kAnnouncementObject) return 0;
  FormObjects& objects = objects_of(native_hwnd(form));
  return hand_out_object(
      id == OBJID_WINDOW ? objects.window : objects.announcement, wp);
}

void install_announcements() {
  set_announcement_delivery({[] { return reader_asked(); }, say});
}

}  // namespace platform
