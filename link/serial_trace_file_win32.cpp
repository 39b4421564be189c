#include <windows.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "serial_trace_file.h"
#include "win32_text.h"

namespace quill {

std::FILE* openTraceFile(const std::string& path, std::string* error) {
  bool valid = false;
  const std::wstring wide = widen(path, &valid);
  const DWORD attributes = valid ? GetFileAttributesW(wide.c_str()) : INVALID_FILE_ATTRIBUTES;
  if (!valid || (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))) {
    *error = "not a regular file";
    return nullptr;
  }
  std::FILE* out = _wfopen(wide.c_str(), L"wb");
  if (!out) {
    *error = std::strerror(errno);
    return nullptr;
  }
  // A port or a pipe under that name is closed again before a byte goes to it.
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)))) != FILE_TYPE_DISK) {
    std::fclose(out);
    *error = "not a regular file";
    return nullptr;
  }
  return out;
}

}  // namespace quill
