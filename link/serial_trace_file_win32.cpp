#include <cerrno>
#include <cstdio>

#include "file_io.h"
#include "serial_trace_file.h"
#include "win32_text.h"

namespace quill {

std::FILE* openTraceFile(const std::string& path, std::string* error) {
  // The safe replacement refuses devices, pipes and folders and leaves an
  // empty regular file; the trace then appends to it.
  FileResult emptied = replaceFileContents(path, "");
  if (!emptied.ok) {
    *error = emptied.reason;
    return nullptr;
  }
  std::FILE* out = _wfopen(widen(path).c_str(), L"ab");
  if (!out) *error = errnoText(errno);
  return out;
}

}  // namespace quill
