// Windows form of the file rules: UTF-8 paths opened through the wide API,
// only disk files read or replaced, replacement by a flushed temporary file
// moved over the target with write-through.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "file_io.h"
#include "file_io_texts.h"
#include "win32_text.h"

namespace quill {

using file_io_detail::tooLarge;

namespace {

// The same words the POSIX build gives for the common failures.
FileResult failureFor(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return FileResult::failure(errnoText(ENOENT));
    case ERROR_ACCESS_DENIED:
      return FileResult::failure(errnoText(EACCES));
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileResult::failure(errnoText(ENOSPC));
    case ERROR_WRITE_PROTECT:
      return FileResult::failure(errnoText(EROFS));
    case ERROR_FILENAME_EXCED_RANGE:
      return FileResult::failure(errnoText(ENAMETOOLONG));
    default:
      return FileResult::failure(win32ErrorText(code));
  }
}

FileResult lastFailure() { return failureFor(GetLastError()); }

// Not UTF-8: no file can have that name.
FileResult badName() { return FileResult::failure(errnoText(ENOENT)); }

FileResult notDiskFile(DWORD type) {
  if (type == FILE_TYPE_PIPE) return file_io_detail::notRegularKind(file_io_detail::kFifoKind);
  if (type == FILE_TYPE_CHAR) return file_io_detail::notRegularKind(file_io_detail::kCharacterDeviceKind);
  return file_io_detail::notRegularKind(file_io_detail::kOtherKind);
}

// Looked at by attributes before any open: opening a device may already do something.
FileResult checkAttributes(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileResult::failure(errnoText(EISDIR));
  if (attributes & FILE_ATTRIBUTE_DEVICE) return notDiskFile(FILE_TYPE_CHAR);
  return {};
}

// Follows a symbolic link so that the linked file is replaced, not the link.
std::wstring resolveTarget(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
  HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return path;
  wchar_t buffer[32768];
  const DWORD n = GetFinalPathNameByHandleW(h, buffer, 32768, FILE_NAME_NORMALIZED);
  CloseHandle(h);
  if (n == 0 || n >= 32768) return path;
  return std::wstring(buffer, n);
}

bool writeAll(HANDLE h, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD n = 0;
    if (!WriteFile(h, p, chunk, &n, nullptr)) return false;
    if (n == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// target with `suffix` added to its name, the name cut short where the
// whole would pass the 255 units a name may have: a legal name near the
// limit must still get its temporary file.
std::wstring temporaryPath(const std::wstring& target, const std::wstring& suffix) {
  constexpr size_t kNameLimit = 255;
  const size_t slash = target.find_last_of(L"\\/");
  const size_t nameAt = slash == std::wstring::npos ? 0 : slash + 1;
  size_t keep = target.size() - nameAt;
  if (keep + suffix.size() > kNameLimit) {
    keep = kNameLimit - suffix.size();
    // Not between the two halves of a surrogate pair.
    if (keep > 1 && target[nameAt + keep] >= 0xDC00 && target[nameAt + keep] <= 0xDFFF) --keep;
  }
  return target.substr(0, nameAt + keep) + suffix;
}

// Opens a new file beside target; the name is unique among concurrent writers.
HANDLE createTemporary(const std::wstring& target, std::wstring& tempPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = temporaryPath(target, L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                         std::to_wstring(counter++));
    HANDLE h = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

bool processIsGone(unsigned long pid) {
  HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (!h) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
  DWORD code = 0;
  const bool gone = GetExitCodeProcess(h, &code) && code != STILL_ACTIVE;
  CloseHandle(h);
  return gone;
}

}  // namespace

void removeLeftoverTemporaries(const std::string& target) {
  bool valid = false;
  const std::wstring wide = widen(target, &valid);
  if (!valid || wide.empty()) return;
  const size_t slash = wide.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"." : wide.substr(0, slash);
  const std::string name = narrow(slash == std::wstring::npos ? wide : wide.substr(slash + 1));
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const auto pid = file_io_detail::temporaryFileProcess(narrow(found.cFileName), name);
    if (!pid || !processIsGone(*pid)) continue;
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
      continue;
    DeleteFileW((folder + L"\\" + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

FileResult openRegularFileForReading(const std::string& path, uint64_t limit, int& fd,
                                     uint64_t& size) {
  fd = -1;
  size = 0;
  bool valid = false;
  const std::wstring wide = widen(path, &valid);
  if (!valid || wide.empty()) return badName();
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return lastFailure();
  FileResult kind = checkAttributes(attributes);
  if (!kind.ok) return kind;
  // A pipe that slipped in since is refused by its type before any read.
  HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return lastFailure();
  const DWORD type = GetFileType(h);
  if (type != FILE_TYPE_DISK) {
    CloseHandle(h);
    return notDiskFile(type);
  }
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(h, &length)) {
    FileResult failure = lastFailure();
    CloseHandle(h);
    return failure;
  }
  if (static_cast<uint64_t>(length.QuadPart) > limit) {
    CloseHandle(h);
    return tooLarge(limit);
  }
  // The callers read through the C runtime's descriptors.
  const int opened = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
  if (opened < 0) {
    CloseHandle(h);
    return FileResult::failure(errnoText(EMFILE));
  }
  fd = opened;
  size = static_cast<uint64_t>(length.QuadPart);
  return {};
}

bool pathIsAbsent(const std::string& path) {
  bool valid = false;
  const std::wstring wide = widen(path, &valid);
  if (!valid || wide.empty()) return false;
  if (GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD code = GetLastError();
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

FileResult replaceFileContents(const std::string& path, std::string_view bytes) {
  if (path.empty()) return FileResult::failure(errnoText(ENOENT));
  bool valid = false;
  const std::wstring named = widen(path, &valid);
  if (!valid) return badName();
  const std::wstring target = resolveTarget(named);

  // A file that may not be written keeps its contents, even though the
  // folder would allow a move over it.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    FileResult kind = checkAttributes(attributes);
    if (!kind.ok) return kind;
    if (attributes & FILE_ATTRIBUTE_READONLY) return FileResult::failure(errnoText(EACCES));
    // Asked for no access at all: a device behind the name is not started.
    HANDLE h = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      const DWORD type = GetFileType(h);
      CloseHandle(h);
      if (type != FILE_TYPE_DISK) return notDiskFile(type);
    }
  } else {
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_NOT_FOUND) return failureFor(code);
  }

  std::wstring tempPath;
  HANDLE h = createTemporary(target, tempPath);
  if (h == INVALID_HANDLE_VALUE) return lastFailure();

  bool ok = writeAll(h, bytes) && FlushFileBuffers(h);
  DWORD error = ok ? 0 : GetLastError();
  if (!CloseHandle(h) && ok) {
    ok = false;
    error = GetLastError();
  }
  if (ok && !MoveFileExW(tempPath.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    error = GetLastError();
  }
  if (!ok) {
    DeleteFileW(tempPath.c_str());
    return failureFor(error);
  }
  return {};
}

}  // namespace quill
