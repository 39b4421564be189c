/*
 * Makes a folder under the Windows temporary path, records each file path it hands out, and on
 * destruction deletes those files before the folder.
 */
#include <windows.h>

#include <string>

#include "scratch_folder.h"
#include "win32_text.h"

namespace quill::cli {

ScratchFolder::ScratchFolder() {
  wchar_t base[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, base);
  if (length == 0 || length > MAX_PATH) {
    error_ = win32ErrorText(GetLastError());
    return;
  }
  // A new name each try: CreateDirectoryW fails on one that exists.
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    // GetTempPathW ends its path with a backslash, so the name follows directly; adding the
    // attempt changes the name even within one clock tick.
    const std::wstring candidate = std::wstring(base) + L"quill-list." +
                                   std::to_wstring(GetCurrentProcessId()) + L"-" +
                                   std::to_wstring(GetTickCount() + attempt);
    if (CreateDirectoryW(candidate.c_str(), nullptr)) {
      path_ = narrow(candidate);
      return;
    }
    // Only a name already taken is worth another try.
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  error_ = win32ErrorText(GetLastError());
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  for (const std::string& f : files_) DeleteFileW(widen(f).c_str());
  RemoveDirectoryW(widen(path_).c_str());
}

std::string ScratchFolder::file(const std::string& name) {
  files_.push_back(path_ + "\\" + name);
  return files_.back();
}

}  // namespace quill::cli
