/*
 * Opens or creates the trace file as a Win32 handle, tests it, and wraps it first in a C
 * descriptor and then in an append stream. Each wrapper takes over the one beneath, so which close
 * is due after a failure depends on how far the wrapping came. A file made here is deleted again
 * on those failures.
 */
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "serial_trace_file.h"
#include "win32_text.h"

namespace quill {
namespace {

bool identity(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) { return GetFileInformationByHandle(h, &info) != 0; }

bool sameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// What the open file `h` also is, or empty.
std::string alsoIs(HANDLE h, const std::vector<TraceExclusion>& exclusions) {
  BY_HANDLE_FILE_INFORMATION trace {}, other {};
  if (!identity(h, trace)) return {};
  for (const TraceExclusion& e : exclusions) {
    const std::wstring wide = widen(e.path);
    // Asking for no access is enough to read the identity, and works on a file another handle
    // holds without sharing. Backup semantics let the open succeed on a directory too.
    HANDLE o = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (o == INVALID_HANDLE_VALUE) continue;
    const bool same = identity(o, other) && sameFile(trace, other);
    CloseHandle(o);
    if (same) return e.role;
  }
  static const DWORD kStandard[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  static const char* const kNames[] = {"the standard input", "the standard output", "the standard error"};
  for (int i = 0; i < 3; ++i) {
    HANDLE s = GetStdHandle(kStandard[i]);
    if (s != nullptr && s != INVALID_HANDLE_VALUE && GetFileType(s) == FILE_TYPE_DISK && identity(s, other) &&
        sameFile(trace, other))
      return kNames[i];
  }
  return {};
}

}  // namespace

std::FILE* openTraceFile(const std::string& path, const std::vector<TraceExclusion>& exclusions,
                         std::string* error) {
  error->clear();
  bool valid = false;
  const std::wstring wide = widen(path, &valid);
  if (!valid) {
    *error = "cannot write " + path + ": not a valid file name";
    return nullptr;
  }
  // Any failure to read the attributes counts as absent; CREATE_NEW then fails if the name is
  // taken after all.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    *error = path + " is a symbolic link; name the file itself";
    return nullptr;
  }
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    *error = path + " is not a regular file";
    return nullptr;
  }
  // FILE_APPEND_DATA without the general write right puts each write at the end of the file,
  // wherever reading has left the file pointer. Sharing for reading alone keeps a second writer
  // out.
  HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ | FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                         exists ? OPEN_EXISTING : CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    *error = "cannot write " + path + ": " + win32ErrorText(GetLastError());
    return nullptr;
  }
  const bool made = !exists;
  LARGE_INTEGER size {};
  // A port or a pipe under that name is closed again before a byte goes to it.
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
    *error = path + " is not a regular file";
  } else if (size.QuadPart > 0) {
    char head[128];
    DWORD got = 0;
    if (!ReadFile(h, head, sizeof head, &got, nullptr) || !beginsAsSerialTrace(std::string_view(head, got)))
      *error = path + " exists and is not a serial trace";
  }
  if (error->empty()) {
    const std::string role = alsoIs(h, exclusions);
    if (!role.empty()) *error = path + " is also " + role;
  }
  if (!error->empty()) {
    CloseHandle(h);
    // Deleted after the close: the handle does not share deletion, so the call would fail while it
    // is open.
    if (made) DeleteFileW(wide.c_str());
    return nullptr;
  }
  // Binary, so that lines end in a bare newline: with a carriage return before it, the first line
  // would no longer end in kTraceFirstLineEnd and the next run would refuse the file.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_APPEND | _O_BINARY);
  std::FILE* out = fd < 0 ? nullptr : _fdopen(fd, "ab");
  if (!out) {
    if (fd < 0) CloseHandle(h);
    else _close(fd);
    if (made) DeleteFileW(wide.c_str());
    *error = "cannot write " + path;
    return nullptr;
  }
  // A trace cut off mid-line before: the next one starts on a line of its own.
  char last = '\n';
  DWORD got = 0;
  LARGE_INTEGER at {};
  // For an empty file this is -1, which the size test below keeps from being used.
  at.QuadPart = size.QuadPart - 1;
  if (size.QuadPart > 0 && SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && ReadFile(h, &last, 1, &got, nullptr) &&
      got == 1 && last != '\n')
    std::fputc('\n', out);
  return out;
}

}  // namespace quill
