// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' accessibility (MSAA) for the layer's controls. Every control in
// the accessible tree has one IAccessible object that reads the control
// when asked: its role, name and description, its checked state, whether
// it is showing (inside every frame around it: a page frame of width 0
// hides its content, though its windows stay visible to the system), its
// place on the screen and its children, which are only those showing (a
// page not shown, a label hidden until its time, is in no reader's tree;
// a reader is told when one joins or leaves it). A reader gets the children
// all at once (IEnumVARIANT, as AccessibleChildren asks) or one by one by
// navigation. Windowed controls hand their object out through WM_GETOBJECT;
// graphic controls, which have no window, are children of their parent's
// object, and events about them name the parent's window and their child
// number, which is their place among all the parent's children in the tree,
// showing or not: a number never changes, so an event a reader takes up
// late still names the control it was about. Actions and typing take the
// pupil's own path: the default action clicks the control, and a value
// set into an entry field is typed character by character through its key
// filter and typing limit. The tree leaves decoration out; nothing here
// draws.
// clang-format off
#include "platform/win32/peer.h"
#include <initguid.h>  // MSAA's interface ids are defined here, once
#include <oleacc.h>
// clang-format on

#include "platform/accessibility.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/forms.h"
#include "platform/win32/accessible_objects.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/reader_libraries.h"

namespace platform {
namespace {

LONG msaa_role(TAccessibleRole role) {
  switch (role) {
    case TAccessibleRole::Window:
      return ROLE_SYSTEM_CLIENT;  // the window's client area
    case TAccessibleRole::Panel:
      return ROLE_SYSTEM_GROUPING;
    case TAccessibleRole::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Toggle:
      // MSAA has no toggle-button role; a two-state button is a check
      // button, checked while on.
      return ROLE_SYSTEM_CHECKBUTTON;
    case TAccessibleRole::Label:
      return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::Image:
      return ROLE_SYSTEM_GRAPHIC;
    case TAccessibleRole::Entry:
      return ROLE_SYSTEM_TEXT;
    case TAccessibleRole::Auto:
    case TAccessibleRole::Hidden:
      break;
  }
  return ROLE_SYSTEM_CLIENT;
}

bool clickable(const TControl& c) {
  return c.AccessibleRole() == TAccessibleRole::Button ||
         c.AccessibleRole() == TAccessibleRole::Toggle;
}

const TControl& form_of(const TControl& c) {
  const TControl* top = &c;
  while (top->Parent()) top = top->Parent();
  return *top;
}

// The control's place on the screen, as much of it as shows.
RECT screen_rect(const TControl& c) {
  if (!accessible_showing(c)) return {};
  const VisiblePart part = accessible_visible_part(c);
  // On the screen: at the form's scale when it was fitted to a smaller one.
  RECT r = to_device(RECT{part.left, part.top, part.right, part.bottom});
  POINT corner{0, 0};
  ClientToScreen(native_hwnd(form_of(c)), &corner);
  OffsetRect(&r, corner.x, corner.y);
  return r;
}

HRESULT give_text(const std::string& text, BSTR* out) {
  if (text.empty()) return S_FALSE;
  *out = reader_libraries().sys_alloc_string(widen(text).c_str());
  return *out ? S_OK : E_OUTOFMEMORY;
}

void set_i4(VARIANT* v, LONG value) {
  v->vt = VT_I4;
  v->lVal = value;
}

class Accessible;
Accessible* object_for(TControl& control);

// One control's accessible object. It lives as long as someone holds it;
// once its control is gone every call answers that the object is no
// longer connected.
class Accessible final : public CountedAccessible,
                         public IOleWindow,
                         public IEnumVARIANT {
 public:
  explicit Accessible(TControl* control) : control_(control) {}
  void Forget() { control_ = nullptr; }

  // IUnknown, for both interfaces
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch ||
        riid == IID_IAccessible)
      *out = static_cast<IAccessible*>(this);
    else if (riid == IID_IOleWindow)
      *out = static_cast<IOleWindow*>(this);
    else if (riid == IID_IEnumVARIANT)
      *out = static_cast<IEnumVARIANT*>(this);
    else
      return *out = nullptr, E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return CountedAccessible::AddRef();
  }
  ULONG STDMETHODCALLTYPE Release() override {
    return CountedAccessible::Release();
  }

  // IOleWindow: the window the control is drawn in.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
    if (!out) return E_POINTER;
    if (!control_) return CO_E_OBJNOTCONNECTED;
    *out = control_->IsWindowed() ? hwnd_of(*control_)
                                  : hwnd_of(*control_->Parent());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override {
    return E_NOTIMPL;
  }

  // IEnumVARIANT: the children showing, each as its object, from the
  // object's one place in them. No copy of the place is made. A reader
  // that asks get_accChild for each number up to get_accChildCount instead
  // would miss this: numbers name every child in the tree.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* out,
                                 ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (!out) return E_POINTER;
    if (!control_) return CO_E_OBJNOTCONNECTED;
    const std::vector<TControl*> kids = accessible_showing_children(*control_);
    ULONG given = 0;
    for (; given < count && next_ < kids.size(); ++given, ++next_)
      give(*kids[next_], &out[given]);
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    if (!control_) return CO_E_OBJNOTCONNECTED;
    const std::size_t kids = accessible_showing_children(*control_).size();
    const std::size_t to = next_ + static_cast<std::size_t>(count);
    next_ = std::min(kids, to);
    return to <= kids ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
    if (out) *out = nullptr;
    return E_NOTIMPL;
  }

  // IAccessible: the tree.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!control_) return CO_E_OBJNOTCONNECTED;
    if (TControl* parent = control_->Parent()) {
      *out = object_for(*parent);
      (*out)->AddRef();
      return S_OK;
    }
    // The form's client area lies in its window, the system's object.
    return reader_libraries().accessible_object_from_window(
        native_hwnd(*control_), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
        reinterpret_cast<void**>(out));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* out) override {
    if (!out) return E_POINTER;
    if (!control_) return CO_E_OBJNOTCONNECTED;
    *out = static_cast<LONG>(accessible_showing_children(*control_).size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child,
                                         IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!control_) return CO_E_OBJNOTCONNECTED;
    if (child.vt != VT_I4 || child.lVal == CHILDID_SELF) return E_INVALIDARG;
    TControl* c = child_at(child.lVal);
    if (!c) return E_INVALIDARG;
    *out = object_for(*c);
    (*out)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start,
                                        VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};  // as VariantInit does
    TControl* from = target(start);
    if (!from) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    TControl* to = nullptr;
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
      case NAVDIR_LASTCHILD: {
        const std::vector<TControl*> kids = accessible_showing_children(*from);
        if (!kids.empty())
          to = direction == NAVDIR_FIRSTCHILD ? kids.front() : kids.back();
        break;
      }
      case NAVDIR_NEXT:
      case NAVDIR_PREVIOUS:
        if (from->Parent()) {
          const std::vector<TControl*> kids =
              accessible_showing_children(*from->Parent());
          const auto at = std::find(kids.begin(), kids.end(), from);
          if (at == kids.end()) break;
          if (direction == NAVDIR_NEXT && at + 1 != kids.end()) to = *(at + 1);
          if (direction == NAVDIR_PREVIOUS && at != kids.begin())
            to = *(at - 1);
        }
        break;
      default:
        return E_NOTIMPL;  // no spatial navigation
    }
    if (!to) return S_FALSE;
    give(*to, out);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};  // as VariantInit does
    if (!control_) return CO_E_OBJNOTCONNECTED;
    const POINT at{x, y};
    RECT own = screen_rect(*control_);
    if (!PtInRect(&own, at)) return S_FALSE;
    // Child windows lie above every graphic child; among each, the last
    // created is on top.
    const std::vector<TControl*> kids = accessible_showing_children(*control_);
    for (const bool windowed : {true, false})
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if ((*it)->IsWindowed() != windowed) continue;
        const RECT r = screen_rect(**it);
        if (PtInRect(&r, at)) {
          give(**it, out);
          return S_OK;
        }
      }
    set_i4(out, CHILDID_SELF);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width,
                                        LONG* height, VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    const TControl* c = target(child);
    if (!c) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    const RECT r = screen_rect(*c);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }

  // IAccessible: what the control is.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    return text_of(child, out,
                   [](const TControl& c) { return c.AccessibleName(); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child,
                                               BSTR* out) override {
    return text_of(child, out,
                   [](const TControl& c) { return c.AccessibleDescription(); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    return text_of(child, out, [](const TControl& c) {
      return c.AccessibleRole() == TAccessibleRole::Entry ? c.Text()
                                                          : std::string();
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};  // as VariantInit does
    const TControl* c = target(child);
    if (!c) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    set_i4(out, msaa_role(c->AccessibleRole()));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};  // as VariantInit does
    const TControl* c = target(child);
    if (!c) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    set_i4(out, state_of(*c));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};  // as VariantInit does
    if (!control_) return CO_E_OBJNOTCONNECTED;
    TControl* focused = control_of(GetFocus());
    for (TControl* c = focused; c; c = c->Parent())
      if (c == control_) {
        if (focused == control_)
          set_i4(out, CHILDID_SELF);
        else
          give(*focused, out);
        return S_OK;
      }
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    if (!out) return E_POINTER;
    *out = VARIANT{};  // as VariantInit does
    return control_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child,
                                                 BSTR* out) override {
    return text_of(child, out, [](const TControl& c) {
      return clickable(c) ? std::string("Press") : std::string();
    });
  }

  // IAccessible: acting on the control.
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    TControl* c = target(child);
    if (!c) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    auto* w = dynamic_cast<TWinControl*>(c);
    if (flags != SELFLAG_TAKEFOCUS || !w || !can_focus(*w)) return S_FALSE;
    w->SetFocus();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    TControl* c = target(child);
    if (!c) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    if (!clickable(*c)) return DISP_E_MEMBERNOTFOUND;
    c->Click();  // the same click as the pupil's; the control may be gone
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    TControl* c = target(child);
    if (!c) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    if (c->AccessibleRole() != TAccessibleRole::Entry) return E_NOTIMPL;
    // What Delete does to the whole text, then the new text typed key by
    // key, so the filter and the limit judge every character.
    HWND hwnd = hwnd_of(*c);
    SendMessageW(hwnd, EM_SETSEL, 0, -1);
    SendMessageW(hwnd, WM_CLEAR, 0, 0);
    for (const wchar_t* ch = value; ch && *ch; ++ch)
      SendMessageW(hwnd, WM_CHAR, static_cast<WPARAM>(*ch), 1);
    return S_OK;
  }

 private:
  // The control a call is about: this one, or one of its children by
  // number (from 1, as events name graphic controls, among all the children
  // in the tree); nullptr when there is no such control.
  TControl* target(const VARIANT& child) const {
    if (!control_ || child.vt != VT_I4) return nullptr;
    if (child.lVal == CHILDID_SELF) return control_;
    return child_at(child.lVal);
  }
  TControl* child_at(LONG number) const {
    const std::vector<TControl*> kids = accessible_children(*control_);
    if (number < 1 || number > static_cast<LONG>(kids.size())) return nullptr;
    return kids[static_cast<std::size_t>(number - 1)];
  }
  template <class Read>
  HRESULT text_of(const VARIANT& child, BSTR* out, Read read) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    const TControl* c = target(child);
    if (!c) return control_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    return give_text(read(*c), out);
  }
  static void give(TControl& c, VARIANT* out) {
    out->vt = VT_DISPATCH;
    out->pdispVal = object_for(c);
    out->pdispVal->AddRef();
  }
  // The form itself, and the windows Tab stops at.
  static bool can_focus(const TWinControl& w) {
    HWND hwnd = hwnd_of(w);
    return (!w.Parent() || (GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP)) &&
           IsWindowEnabled(hwnd);
  }
  static LONG state_of(const TControl& c) {
    LONG s = 0;
    if (!accessible_showing(c)) {
      s |= STATE_SYSTEM_INVISIBLE;
      if (accessible_shown(c)) s |= STATE_SYSTEM_OFFSCREEN;
    }
    if (const auto* w = dynamic_cast<const TWinControl*>(&c)) {
      if (can_focus(*w)) s |= STATE_SYSTEM_FOCUSABLE;
      if (GetFocus() == hwnd_of(c)) s |= STATE_SYSTEM_FOCUSED;
    }
    switch (c.AccessibleRole()) {
      case TAccessibleRole::Toggle:
        if (c.AccessibleChecked()) s |= STATE_SYSTEM_CHECKED;
        break;
      case TAccessibleRole::Label:
      case TAccessibleRole::Image:
        s |= STATE_SYSTEM_READONLY;
        break;
      default:
        break;
    }
    return s;
  }

  TControl* control_;     // nullptr once the control is gone
  std::size_t next_ = 0;  // the next child Next gives
};

// Each control's one object, made when first asked for; the map holds a
// reference until the control goes.
std::unordered_map<const TControl*, Accessible*>& objects() {
  static auto* by_control =
      new std::unordered_map<const TControl*, Accessible*>;
  return *by_control;
}

Accessible* object_for(TControl& control) {
  Accessible*& object = objects()[&control];
  if (!object) object = new Accessible(&control);
  return object;
}

// The window and child number that name a control in an event: its own
// window, or for a graphic control its parent's and its number there. A
// control whose window is not made yet has been handed to no reader (the
// first request for an object makes every window), so none is told.
void notify(const TControl& c, DWORD event) {
  if (c.IsWindowed()) {
    if (HWND own = native_hwnd(c))
      NotifyWinEvent(event, own, OBJID_CLIENT, CHILDID_SELF);
    return;
  }
  if (!c.Parent() || !native_hwnd(*c.Parent())) return;
  const std::vector<TControl*> kids = accessible_children(*c.Parent());
  const auto at = std::find(kids.begin(), kids.end(), &c);
  if (at != kids.end())
    NotifyWinEvent(event, native_hwnd(*c.Parent()), OBJID_CLIENT,
                   static_cast<LONG>(at - kids.begin()) + 1);
}

void tell_change(const TControl& control, AccessibleChange change) {
  notify(control, change == AccessibleChange::Checked
                      ? EVENT_OBJECT_STATECHANGE
                      : EVENT_OBJECT_DESCRIPTIONCHANGE);
}

}  // namespace

void install_accessibility() {
  set_accessible_listener(tell_change);
  install_announcements();
}

LRESULT hand_out_object(IAccessible* object, WPARAM wp) {
  // Handing an object out marshals it, which needs COM on this thread.
  // The libraries come with the first reader; no object is handed out
  // before they are there.
  const ReaderLibraries& libraries = reader_libraries();
  static const bool com = [&libraries] {
    if (!libraries.complete()) return false;
    const HRESULT hr =
        libraries.co_initialize_ex(nullptr, COINIT_APARTMENTTHREADED);
    return SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
  }();
  if (!com) return 0;
  reader_asked() = true;
  return libraries.lresult_from_object(IID_IAccessible, wp, object);
}

bool& reader_asked() {
  static bool asked = false;
  return asked;
}

IAccessible* control_object(TControl& control) { return object_for(control); }

LRESULT accessible_object_result(TControl& control, WPARAM wp) {
  return hand_out_object(object_for(control), wp);
}

void accessible_value_changed(const TControl& control) {
  notify(control, EVENT_OBJECT_VALUECHANGE);
}

void accessible_control_destroyed(const TControl& control) {
  const auto at = objects().find(&control);
  if (at == objects().end()) return;
  at->second->Forget();
  at->second->Release();
  objects().erase(at);
}

// A control shown or hidden by the change is told of as any other, so
// whether the change is one of visibility makes no difference here. Each
// control that joins a reader's tree is told of with a show event, each
// that leaves it with a hide event; the parent whose children changed, the
// nearest control still showing, is told its children were reordered, once.
void change_telling_showing(const TControl& control,
                            const std::function<void()>& change, bool) {
  // Before the window is first shown there is nothing to tell.
  if (!form_of(control).Visible()) {
    change();
    return;
  }
  std::vector<const TControl*> reordered;
  tell_showing_changes(
      control, change, [&reordered](const TControl& c, bool now_showing) {
        notify(c, now_showing ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
        const TControl* parent = c.Parent();
        if (parent && accessible_showing(*parent) &&
            std::find(reordered.begin(), reordered.end(), parent) ==
                reordered.end())
          reordered.push_back(parent);
      });
  for (const TControl* parent : reordered)
    notify(*parent, EVENT_OBJECT_REORDER);
}

}  // namespace platform
