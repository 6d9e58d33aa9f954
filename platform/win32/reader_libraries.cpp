// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/reader_libraries.h"

#include <cstring>

namespace platform {
namespace {

// A null library or an absent name gives a null pointer, so a failed load shows up only as
// complete() being false.
template <class Function>
Function find(HMODULE library, const char* name) {
  Function function = nullptr;
  // The pointer's bytes are copied because FARPROC is a different function type from the one
  // wanted.
  if (FARPROC found = library ? GetProcAddress(library, name) : nullptr)
    std::memcpy(&function, &found, sizeof function);
  return function;
}

}  // namespace

const ReaderLibraries& reader_libraries() {
  // A static local is initialised once, even if threads call together. The library handles are
  // never freed, which keeps the stored pointers valid.
  static const ReaderLibraries libraries = [] {
    HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    ReaderLibraries l;
    l.co_initialize_ex =
        find<decltype(l.co_initialize_ex)>(ole32, "CoInitializeEx");
    l.lresult_from_object =
        find<decltype(l.lresult_from_object)>(oleacc, "LresultFromObject");
    l.accessible_object_from_window =
        find<decltype(l.accessible_object_from_window)>(
            oleacc, "AccessibleObjectFromWindow");
    l.sys_alloc_string =
        find<decltype(l.sys_alloc_string)>(oleaut32, "SysAllocString");
    return l;
  }();
  return libraries;
}

}  // namespace platform
