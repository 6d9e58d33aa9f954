// SPDX-License-Identifier: GPL-3.0-or-later
// The compaction declared in compact_storage.h, through OLE's own
// structured storage: the file is opened read-only, copied whole
// (IStorage::CopyTo: streams, storages and the root's class id) into a new
// file beside it, which then replaces it.
#include "compact_storage.h"

#include <windows.h>
// windows.h first: the OLE headers use its types.
#include <objbase.h>

#include <string>

namespace {

template <typename Interface>
class Released {
 public:
  Released() = default;
  Released(const Released&) = delete;
  Released& operator=(const Released&) = delete;
  ~Released() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface** out() { return &pointer_; }
  Interface* operator->() const { return pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

std::string failed(const char* what, HRESULT status) {
  char code[16];
  wsprintfA(code, "%08lx", static_cast<unsigned long>(status));
  return std::string(what) + " failed (0x" + code + ")";
}

std::string copy_storage(const std::wstring& from, const std::wstring& to) {
  Released<IStorage> source;
  HRESULT status =
      StgOpenStorage(from.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE,
                     nullptr, 0, source.out());
  if (FAILED(status)) return failed("opening the database's storage", status);
  Released<IStorage> copy;
  status = StgCreateDocfile(to.c_str(),
                            STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                            0, copy.out());
  if (FAILED(status)) return failed("creating the compacted copy", status);
  status = source->CopyTo(0, nullptr, nullptr, *copy.out());
  if (FAILED(status)) return failed("copying the storage", status);
  status = copy->Commit(STGC_DEFAULT);
  if (FAILED(status)) return failed("writing the compacted copy", status);
  return {};
}

}  // namespace

std::string compact_storage(const std::wstring& path) {
  const std::wstring copy = path + L".compact";
  std::string problem = copy_storage(path, copy);
  if (problem.empty() &&
      !MoveFileExW(copy.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
    problem = "replacing the database by its compacted copy failed";
  if (!problem.empty()) DeleteFileW(copy.c_str());
  return problem;
}
