// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names for the windows that a screen reader cannot name from
// their own text: an entry field's window text is what it holds, so its
// name is given to Windows' accessibility (MSAA) through the system's
// property service. Buttons and page frames are named by their captions,
// which are their window texts. Where the service is missing, fields go
// unnamed and nothing is said.
#include "platform/win32/peer.h"

// clang-format off
#include <initguid.h>  // the service's GUIDs are defined here, once
#include <oleacc.h>
// clang-format on

namespace platform {
namespace {

IAccPropServices* property_service() {
  static IAccPropServices* service = [] {
    IAccPropServices* s = nullptr;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(com) || com == RPC_E_CHANGED_MODE)
      CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                       IID_IAccPropServices, reinterpret_cast<void**>(&s));
    return s;
  }();
  return service;
}

}  // namespace

void set_accessible_name(HWND hwnd, const std::string& name) {
  IAccPropServices* service = property_service();
  if (!service) return;
  const std::wstring text = widen(name);
  service->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          PROPID_ACC_NAME, text.c_str());
}

}  // namespace platform
