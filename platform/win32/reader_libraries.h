// SPDX-License-Identifier: GPL-3.0-or-later
// The COM and accessibility (oleacc) functions that the controls' MSAA
// objects call, loaded from their system libraries when a screen reader
// first asks for an object: a start with no reader loads none of those
// libraries. Private to the Windows backend; it calls nothing else.
#pragma once

// clang-format off
#include "platform/win32/peer.h"
#include <oleacc.h>
// clang-format on

namespace platform {

struct ReaderLibraries {
  decltype(&::CoInitializeEx) co_initialize_ex = nullptr;
  decltype(&::LresultFromObject) lresult_from_object = nullptr;
  decltype(&::AccessibleObjectFromWindow) accessible_object_from_window =
      nullptr;
  decltype(&::SysAllocString) sys_alloc_string = nullptr;
  // Every function was found.
  bool complete() const {
    return co_initialize_ex && lresult_from_object &&
           accessible_object_from_window && sys_alloc_string;
  }
};

// Loaded on the first call, then kept for the process's life.
const ReaderLibraries& reader_libraries();

}  // namespace platform
