// SPDX-License-Identifier: GPL-3.0-or-later
// What the Windows backend's MSAA objects share inside the backend: the
// controls' objects (accessibility.cpp), handing an object out to a
// reader, and the form's two objects beside its client area, the window
// itself and its announcements (window_objects.cpp). Private to the
// backend; nothing here draws.
#pragma once

// clang-format off
#include "platform/win32/peer.h"
#include <oleacc.h>
// clang-format on

class TForm;

namespace platform {

// What every MSAA object of the backend shares: its reference count (it
// deletes itself at the last release), an IDispatch with no type
// information, since readers call the IAccessible methods themselves, and
// no help or keyboard shortcut.
class CountedAccessible : public IAccessible {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID,
                                          DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*,
                                   VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  // No object has help or a keyboard shortcut.
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT,
                                             LONG* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT,
                                                    BSTR* out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
  }

 protected:
  virtual ~CountedAccessible() = default;

 private:
  ULONG refs_ = 1;
};

// The answer to WM_GETOBJECT that hands `object` out, with COM made ready
// on this thread first; 0 while the system's libraries are missing.
LRESULT hand_out_object(IAccessible* object, WPARAM wp);
// Whether a screen reader has asked for an object since the start.
bool& reader_asked();
// A control's object, held while the control lives; who keeps it AddRefs.
IAccessible* control_object(TControl& control);

// The id of the object that says the form's announcements, asked for
// with WM_GETOBJECT and named in EVENT_SYSTEM_ALERT.
constexpr LONG kAnnouncementObject = 1;
// The answer to WM_GETOBJECT for the form's window object (OBJID_WINDOW:
// a window named by the caption, its client area its one child) and its
// announcement object; 0 for any other object.
LRESULT window_object_result(TForm& form, WPARAM wp, LPARAM lp);
// Delivers the layer's announcements (platform/announcement.h) as alerts.
void install_announcements();

}  // namespace platform
